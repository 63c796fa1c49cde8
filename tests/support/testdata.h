#pragma once

#include <QString>

// The bundled Bible texts in the source tree, and the folder of the built programs.
inline QString TestDataDir() { return QStringLiteral(SAROVEL_DATA_DIR); }
inline QString BinDir() { return QStringLiteral(SAROVEL_BIN_DIR); }
