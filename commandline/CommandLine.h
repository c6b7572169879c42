#pragma once

#include <QString>
#include <QStringList>

// The program's command line. Without options it starts the tray application; the options
// switch, report or explain and end, without a tray or a window.
namespace CommandLine {

enum class Command {
    Launch,
    Toggle,
    Dark,
    Light,
    Status,
    Diagnose,
    Schedule,
    Shortcut,
    Version,
    Help
};

struct Parsed {
    Command command = Command::Launch;
    QString onDate;  // --on's value, for --schedule
    // --shortcut's keys ("none" to remove), given when keysGiven; alone it prints what is set.
    QString keys;
    bool keysGiven = false;
    QString error;  // why the arguments were refused; empty when they were not
};

// The arguments as main receives them, the program's name first.
Parsed parse(const QStringList& arguments);
QString helpText();

// What main does: the tray application, or the command asked for. Returns the exit status.
int run(int argc, char** argv);

}  // namespace CommandLine
