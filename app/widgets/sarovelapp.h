#pragma once

// The application object: title "사로벨", Qt's own texts in Korean, drop-down lists that show
// the rows they are given, tooltips shown for 5,000 ms, the fonts the program asks for mapped
// to installed Korean fonts, and the backstop that turns an error escaping
// any event handler into the standard error box instead of a crash.

#include <QApplication>

class TSarovelApplication final : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSarovelApplication)

public:
    TSarovelApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Also used by tests, which run on Qt Test's own application object.
void SetUpApplication(QApplication& app);

constexpr int TooltipTime = 5000;
