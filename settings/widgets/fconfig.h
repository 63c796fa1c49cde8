#pragma once

// The configuration dialog: the general options of "기타" and the three highlight colours of
// the word search. It reads the settings file when shown and writes it only on "저장(&Y)".

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class TColorList;
class TSettingsFile;
class TfrmOutputSam;

class TfrmConfig final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmConfig)

public:
    explicit TfrmConfig(QWidget* owner);
    ~TfrmConfig() override;

    // Set only by a save that reached the file.
    bool Saved() const { return FSaved; }
    // The output-format example, once "형식보기(&V)" has made it.
    TfrmOutputSam* OutputExample() const;

    void done(int result) override;

    // " 일반 설정 "
    QCheckBox* cbStayOnTop;
    QComboBox* cbHWPVersion;
    // " 성구,  성경절 찾기 설정 "
    QComboBox* cbJangjeol;
    QComboBox* cbJeol;
    QComboBox* cbBonmun;
    TColorList* cb1;
    TColorList* cb2;
    TColorList* cb3;
    QRadioButton* rbtn1;
    QRadioButton* rbtn2;
    QRadioButton* rbtn3;
    QRadioButton* rbtn4;
    QPushButton* Button2;
    QCheckBox* cbJangFront;
    QCheckBox* cbLineWord;
    QCheckBox* cbLineCla;
    // " 성경보기 설정 "
    QComboBox* cbViewJangjeol;
    QComboBox* cbViewBonmun;

    QPushButton* SaveBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildGeneralGroup();
    void BuildLookupGroup();
    void BuildViewGroup();
    void BuildButtons();

    void FormShow();
    void LoadFrom(const TSettingsFile& ini);
    void SaveTo(TSettingsFile& ini);
    int CheckedOutputFormat() const;
    void CheckOutputFormat(int format);

    void SaveBtnClick();
    void Button2Click();
    void CloseOutputExample();

    bool FSaved = false;
    // Null while the example has not been opened: the example-open flag.
    QPointer<TfrmOutputSam> FOutputSam;
};

// Runs the dialog modally over the owner; true when the user saved.
bool ExecConfigDialog(QWidget* owner);
