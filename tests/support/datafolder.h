#pragma once

// A temporary folder that plays the executable's directory: the bundled data files the test
// needs, and fixture files of its own. Removed with the object.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TDataFolder final
{
public:
    enum class TMode {
        Link, // symbolic links to the bundled files: enough for the readers
        Copy, // real copies: needed beside a copied executable, whose own path is resolved
    };

    explicit TDataFolder(TMode mode = TMode::Link);

    bool IsValid() const { return FDir.isValid(); }
    // Ends in '/', like ExeDir.
    QString Path() const { return FDir.path() + u'/'; }

    // Bundled files by name ("korhrv1.bdf"); false when one could not be placed.
    bool AddBundled(const QStringList& fileNames);
    // Every bundled .bdf file.
    bool AddAllBundled();
    // A fixture file; replaces a file of that name placed before.
    bool WriteFile(const QString& fileName, const QByteArray& bytes);
    bool Remove(const QString& fileName);

private:
    TMode FMode;
    QTemporaryDir FDir;
};

// The names of the bundled .bdf files.
QStringList BundledFileNames();
// Puts bundled files into dir (ending in '/'), such as the folder of a window fixture.
bool PlaceBundledFiles(const QString& dir, const QStringList& fileNames, TDataFolder::TMode mode);
