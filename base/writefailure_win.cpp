#include "base/writefailure.h"

// NTFS and FAT count no file entries apart from their space.
bool OutOfFileEntries(const QString&)
{
    return false;
}
