#pragma once

// The about box: a picture of its own size with the program's version and licence over it.

#include <QDialog>

class QLabel;

class TfrmAbout final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmAbout)

public:
    explicit TfrmAbout(QWidget* owner);

    QLabel* lbVersion;
    QLabel* lbLicence;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap FPicture;
};

// Shows the about box modally over the owner with the version taken from the main window's
// caption, whatever mode suffix it carries.
void ShowAboutBox(QWidget* owner, const QString& mainCaption);
