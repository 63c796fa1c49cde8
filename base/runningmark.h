#pragma once

// While a program of 사로벨 runs, Windows keeps its files (the programs and the Qt DLLs) locked:
// an upgrade or an uninstall then cannot replace them. Each program therefore holds a named
// mark from its start to its end, which the installer and the uninstaller look for before they
// touch a file (packaging/windows/sarovel.nsi). The system drops it when the process ends,
// however it ends. Elsewhere nothing is marked.
void HoldRunningMark();
