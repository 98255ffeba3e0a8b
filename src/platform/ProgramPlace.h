#pragma once

// Where the program itself lives and the user's own folders, as the system tells them. The
// settings decide from it where the program keeps SystemInfo.txt and where its file dialogs
// first start; the program asks the system (SystemProgramPlace), tests pass their own.

#include <QString>

namespace nerav {

class ProgramPlace
{
public:
    virtual ~ProgramPlace() = default;
    // The folder of the program's executable.
    virtual QString programFolder() const = 0;
    // Whether the user may make files in the folder.
    virtual bool writable(const QString &folder) const = 0;
    // The user's folder for the program's own data, made when missing.
    virtual QString dataFolder() const = 0;
    // The user's documents folder (the home folder while it is missing); empty when the
    // system names none.
    virtual QString documentsFolder() const = 0;
};

class SystemProgramPlace : public ProgramPlace
{
public:
    QString programFolder() const override;
    bool writable(const QString &folder) const override;
    QString dataFolder() const override;
    QString documentsFolder() const override;
};

} // namespace nerav
