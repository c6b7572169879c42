#pragma once

#include <QString>

// Shows a file selected in the desktop's file manager: org.freedesktop.FileManager1
// ShowItems over the session bus, else the containing folder opened with the desktop's
// default handler.
class FileReveal {
public:
    // False when there is nothing at the path; the reveal itself may finish later.
    static bool selectFile(const QString& path);
};
