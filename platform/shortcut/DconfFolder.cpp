/*
 * Lists what dconf holds under a folder, calling two functions looked up at run time in
 * libdconf.so.1. The lookup happens once, on the first children() call that has GIO, and its
 * outcome is kept for the life of the process. GIO must load as well, because its functions free
 * what dconf hands back.
 */
#include "platform/appearance/GioLibrary.h"

#include "platform/shortcut/DconfFolder.h"

#include "platform/core/SharedLibrary.h"

namespace {

// dconf's client functions (its headers come only with its development package).
typedef struct _DConfClient DConfClient;
using ClientNew = DConfClient*();
using ClientList = gchar**(DConfClient*, const gchar*, gint*);

struct Dconf {
    SharedLibrary library{"libdconf.so.1"};
    ClientNew* clientNew = nullptr;
    ClientList* clientList = nullptr;
    bool complete = false;
    Dconf() {
        complete = library.resolve(clientNew, "dconf_client_new") &&
                   library.resolve(clientList, "dconf_client_list");
    }
};

Dconf& dconf() {
    static Dconf loaded;
    return loaded;
}

}  // namespace

namespace DconfFolder {

std::optional<QStringList> children(const QByteArray& folder, QString* error) {
    const GioLibrary* gio = GioLibrary::get();
    // GIO is tested first, so dconf's library is not even opened without it; the same test picks
    // whose error text is reported.
    if (!gio || !dconf().complete) {
        *error = QStringLiteral("dconf's library cannot be loaded: %1")
                     .arg(gio ? dconf().library.errorString() : GioLibrary::errorString());
        return std::nullopt;
    }
    DConfClient* client = dconf().clientNew();
    gchar** names = dconf().clientList(client, folder.constData(), nullptr);
    QStringList found;
    for (gchar** name = names; name && *name; ++name) {
        found << QString::fromUtf8(*name);
    }
    gio->g_strfreev(names);
    gio->g_object_unref(client);
    return found;
}

}  // namespace DconfFolder
