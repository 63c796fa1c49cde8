#pragma once

// The translation panel pnlVersions: four quick-select buttons and the 27 translation boxes,
// indexed by version slot.

#include "store/catalogue.h"

#include <array>

class QCheckBox;
class QToolButton;
class QWidget;

struct TVersionsControls {
    QWidget* pnlVersions = nullptr;
    std::array<QCheckBox*, VersionCount> versionBoxes{}; // by slot: cbNKRV … cbMSG
    QToolButton* btnSelectAllVersion = nullptr;          // "A", upper left
    QToolButton* btnSelectEnglish = nullptr;             // "E", lower left
    QToolButton* btnSelectKorean = nullptr;              // "K", upper right
    QToolButton* btnUnselectAll = nullptr;               // "U", lower right
};

constexpr int VersionsPanelHeight = 43;

// Creates pnlVersions as a child of parent. The buttons are not connected.
TVersionsControls BuildVersionsPanel(QWidget* parent);

// Greys the boxes of the translations that lack data files, with the files in their hints,
// and shows the others as usual: at the start, and after an import wrote a translation's files.
void MarkMissingFiles(const TVersionsControls& controls);

TVersionChecks ReadVersionChecks(const TVersionsControls& controls);
void ShowVersionChecks(const TVersionsControls& controls, const TVersionChecks& checks);
