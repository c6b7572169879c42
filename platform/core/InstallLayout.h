#pragma once

#include <QString>

// Where the program, the login helper and the resources are, found from the folder of the
// running executable (never from PATH or the current folder). Installed, the program is in
// bin/, the helper in libexec/lumenswap/, the application module in lib/lumenswap/ (the
// platform's library folder) and the resources in share/lumenswap/; in the build tree the
// program, the helper and the module share bin/.
namespace InstallLayout {

// The login helper for the program in programFolder: the installed one when it is there,
// else the one beside the program; the installed path when neither exists.
QString helperProgram(const QString& programFolder);
// The program that the helper in helperFolder starts, found the same way.
QString mainProgram(const QString& helperFolder);
// The resource folder of the program or the helper in executableFolder.
QString resourceFolder(const QString& executableFolder);
// The module named fileName that the program in programFolder opens for its windows: the
// installed one (in the library folder) when it is there, else the one beside the program.
QString applicationModule(const QString& programFolder, const QString& fileName);

}  // namespace InstallLayout
