#pragma once

#include <QDateTime>

#include <optional>

// An appearance the user chose by hand, kept between runs: the schedule leaves it be until the
// first boundary after it was made.
struct HeldChoice {
    bool dark = false;
    QDateTime madeAt;  // UTC
};

namespace HeldChoices {

// The choice last recorded for this user; nullopt when none is, or the record is unreadable.
std::optional<HeldChoice> load();
// Records it (in $XDG_STATE_HOME/lumenswap/, mode 0600); false when it could not be written.
bool save(const HeldChoice& choice);
void forget();

}  // namespace HeldChoices
