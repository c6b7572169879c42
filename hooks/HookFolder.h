#pragma once

#include <QString>

#include <vector>

// The user's own scripts for a switch: the files in $XDG_DATA_HOME/lumenswap/dark.d (or
// light.d), in the byte order of their names. Only what the user alone could have put there
// is run: a regular file owned by the user, writable by no one else, in a folder (and a
// folder above it) owned by the user and writable by no one else.
//
// A hook is started by its path, because a script's interpreter opens the script by the
// path it is given. So that the file checked is the file started, every folder on the way
// from lumenswap/ down must be one only the user can change. A symbolic link is followed
// to its file, which must pass the same checks and lie in a folder only its owner (the
// user, or root) can change; the link's target is then what is started.
namespace HookFolder {

struct Hook {
    QString name;  // the file's name in the folder
    QString path;  // the path in the folder: the hook's only argument
    // What is started: path, or the file a link leads to. Empty when not run.
    QString program;
    // Why it is not run, to follow its name ("is writable by others"); empty when it runs.
    QString refusal;
    // Refused for who could have written it, not for what it is (a folder, a file that is not
    // executable): the user is told of these.
    bool unsafe = false;
};

struct Listing {
    QString folder;
    bool exists = false;
    // Why nothing in the folder is run; empty when its hooks are looked at one by one.
    QString refusal;
    std::vector<Hook> hooks;  // in name order; empty when refused
};

// $XDG_DATA_HOME/lumenswap/dark.d or light.d.
QString path(bool dark);
Listing list(bool dark);
// What a listing of this folder would find (tests).
Listing listFolder(const QString& folder);

}  // namespace HookFolder
