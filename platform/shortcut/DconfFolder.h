#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// The entries of a dconf folder, for MATE's custom shortcuts, which no list key names: what
// dconf holds under the folder ("custom0/"), read with dconf's own client library
// (libdconf.so.1, opened on first use). nullopt when that library cannot be had.
namespace DconfFolder {

std::optional<QStringList> children(const QByteArray& folder, QString* error);

}  // namespace DconfFolder
