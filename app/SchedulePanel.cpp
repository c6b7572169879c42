#include "app/SchedulePanel.h"

#include "app/PanelControls.h"

#include "app/AutomaticLocation.h"
#include "platform/core/Clock.h"
#include "platform/storage/UserDefaults.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleReport.h"
#include "schedule/ScheduleSettings.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <functional>

namespace {

using Setting = std::function<QVariant(const QString&)>;

QVariant storedSetting(const QString& key) {
    return UserDefaults::standard().objectForKey(key);
}

// What each control can show: every key checked on its own by
// the schedule's own reading, so that one unusable value leaves the others shown. An
// unusable one is left at its default; the problem says what is wrong with it.
ScheduleSettings shownSettings(const Setting& setting) {
    const auto alone = [&setting](const QStringList& keys) {
        return parseSchedule(
            [&](const QString& key) { return keys.contains(key) ? setting(key) : QVariant(); });
    };
    ScheduleSettings shown;
    if (const ParsedSchedule read = alone({ScheduleKeys::mode}); !read.error) {
        shown.mode = read.settings.mode;
    }
    if (const ParsedSchedule read = alone({ScheduleKeys::darkTime}); !read.error) {
        shown.darkTime = read.settings.darkTime;
    }
    if (const ParsedSchedule read = alone({ScheduleKeys::lightTime}); !read.error) {
        shown.lightTime = read.settings.lightTime;
    }
    if (const ParsedSchedule read = alone({ScheduleKeys::darkOffset}); !read.error) {
        shown.darkOffset = read.settings.darkOffset;
    }
    if (const ParsedSchedule read = alone({ScheduleKeys::lightOffset}); !read.error) {
        shown.lightOffset = read.settings.lightOffset;
    }
    // A coordinate is read beside a harmless partner: one bad half leaves the other shown.
    const auto coordinate = [&setting](const QString& key, const QString& partner) {
        const ParsedSchedule read = parseSchedule([&](const QString& asked) {
            return asked == key ? setting(key) : asked == partner ? QVariant(0.0) : QVariant();
        });
        return read.error                      ? std::nullopt
               : key == ScheduleKeys::latitude ? read.settings.latitude
                                               : read.settings.longitude;
    };
    shown.latitude = coordinate(ScheduleKeys::latitude, ScheduleKeys::longitude);
    shown.longitude = coordinate(ScheduleKeys::longitude, ScheduleKeys::latitude);
    if (const ParsedSchedule read = alone({ScheduleKeys::place}); !read.error) {
        shown.place = read.settings.place;
    }
    return shown;
}

// Which location the settings file chose, from the keys it holds, usable or not.
enum class LocationChoice { TimeZone, Place, Coordinates, Automatic };

LocationChoice locationChoice(const Setting& setting) {
    if (setting(ScheduleKeys::automaticLocation).toBool()) {
        return LocationChoice::Automatic;
    }
    if (!setting(ScheduleKeys::latitude).isValid() && !setting(ScheduleKeys::longitude).isValid()) {
        return LocationChoice::TimeZone;
    }
    return setting(ScheduleKeys::place).isValid() ? LocationChoice::Place
                                                  : LocationChoice::Coordinates;
}

QString sentence(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text.endsWith(u'.') ? text : text + u'.';
}

QList<QWidget*> group(QWidget* window, std::initializer_list<const char*> names,
                      QStringList& missing) {
    QList<QWidget*> widgets;
    for (const char* name : names) {
        if (QWidget* widget = panelControl<QWidget>(window, name, missing)) {
            widgets.append(widget);
        }
    }
    return widgets;
}

}  // namespace

SchedulePanel* SchedulePanel::attach(QWidget* window, QString* error) {
    // The place picker lists the system's table; the time zone's own place comes from it too.
    auto* panel = new SchedulePanel(window, ZoneTable::load());
    QStringList missing;
    if (!panel->findControls(window, missing)) {
        delete panel;
        if (error) {
            *error = QStringLiteral("the Schedule panel has no %1").arg(missing.join(u", "));
        }
        return nullptr;
    }
    panel->connectControls();
    panel->refresh();
    return panel;
}

SchedulePanel::SchedulePanel(QWidget* window, ZoneTable zones)
    : QObject(window), m_zones(std::move(zones)) {}

SchedulePanel::~SchedulePanel() = default;

bool SchedulePanel::findControls(QWidget* window, QStringList& missing) {
    m_page = panelControl<QWidget>(window, "schedulePanel", missing);
    m_mode = panelControl<QComboBox>(window, "modeComboBox", missing);
    m_darkTime = panelControl<QTimeEdit>(window, "darkTimeEdit", missing);
    m_lightTime = panelControl<QTimeEdit>(window, "lightTimeEdit", missing);
    m_darkOffset = panelControl<QSpinBox>(window, "darkOffsetSpinBox", missing);
    m_lightOffset = panelControl<QSpinBox>(window, "lightOffsetSpinBox", missing);
    m_zoneChoice = panelControl<QRadioButton>(window, "zoneRadioButton", missing);
    m_placeChoice = panelControl<QRadioButton>(window, "placeRadioButton", missing);
    m_place = panelControl<QComboBox>(window, "placeComboBox", missing);
    m_coordinatesChoice = panelControl<QRadioButton>(window, "coordinatesRadioButton", missing);
    m_automaticChoice = panelControl<QRadioButton>(window, "automaticRadioButton", missing);
    m_latitude = panelControl<QDoubleSpinBox>(window, "latitudeSpinBox", missing);
    m_longitude = panelControl<QDoubleSpinBox>(window, "longitudeSpinBox", missing);
    m_status = panelControl<QLabel>(window, "scheduleStatusLabel", missing);
    m_problem = panelControl<QLabel>(window, "scheduleProblemLabel", missing);
    m_fixedTimesGroup = group(
        window, {"darkTimeLabel", "darkTimeEdit", "lightTimeLabel", "lightTimeEdit"}, missing);
    m_sunGroup =
        group(window,
              {"darkOffsetLabel", "darkOffsetSpinBox", "darkOffsetUnitLabel", "lightOffsetLabel",
               "lightOffsetSpinBox", "lightOffsetUnitLabel", "locationLabel", "zoneRadioButton",
               "placeRadioButton", "coordinatesRadioButton", "automaticRadioButton"},
              missing);
    m_coordinatesGroup =
        group(window, {"latitudeLabel", "latitudeSpinBox", "longitudeLabel", "longitudeSpinBox"},
              missing);
    if (m_place && !m_place->lineEdit()) {
        missing.append(QStringLiteral("editable placeComboBox"));
    }
    return missing.isEmpty();
}

void SchedulePanel::connectControls() {
    UserDefaults& defaults = UserDefaults::standard();
    connect(&defaults, &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key.startsWith(QLatin1String("Schedule"))) {
            queueRefresh();
        }
    });
    // "Today" and "tomorrow" are told afresh each time the page shows.
    m_page->installEventFilter(this);

    connect(m_mode, &QComboBox::activated, this, [this](int index) {
        UserDefaults::standard().setInteger(index, ScheduleKeys::mode);
        updateEnabled();
    });
    connect(m_darkTime, &QTimeEdit::timeChanged, this,
            [this] { writeTime(ScheduleKeys::darkTime, m_darkTime); });
    connect(m_lightTime, &QTimeEdit::timeChanged, this,
            [this] { writeTime(ScheduleKeys::lightTime, m_lightTime); });
    for (const auto& [spin, key] : {std::pair{m_darkOffset, ScheduleKeys::darkOffset},
                                    {m_lightOffset, ScheduleKeys::lightOffset}}) {
        connect(spin, &QSpinBox::valueChanged, this, [this, key = key](int minutes) {
            if (!m_showing) {
                UserDefaults::standard().setInteger(minutes, key);
            }
        });
    }

    connect(m_zoneChoice, &QRadioButton::clicked, this, &SchedulePanel::chooseTimeZone);
    connect(m_placeChoice, &QRadioButton::clicked, this,
            [this] { choosePlace(m_place->currentIndex()); });
    connect(m_coordinatesChoice, &QRadioButton::clicked, this, &SchedulePanel::writeCoordinates);
    connect(m_automaticChoice, &QRadioButton::clicked, this, &SchedulePanel::chooseAutomatic);
    for (QDoubleSpinBox* spin : {m_latitude, m_longitude}) {
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!m_showing) {
                writeCoordinates();
            }
        });
    }

    // Every place of the zone table, found by typing any part of its name.
    for (size_t i = 0; i < m_zones.all().size(); ++i) {
        const ZoneLocation& entry = m_zones.all()[i];
        m_place->addItem(entry.city, int(i));
        m_place->setItemData(m_place->count() - 1, entry.zone, Qt::ToolTipRole);
    }
    // None picked yet: the first refresh shows the stored place or the time zone's.
    m_place->setCurrentIndex(-1);
    if (QCompleter* completer = m_place->completer()) {
        completer->setFilterMode(Qt::MatchContains);
        completer->setCompletionMode(QCompleter::PopupCompletion);
    }
    connect(m_place, &QComboBox::activated, this, &SchedulePanel::choosePlace);
    connect(m_place->lineEdit(), &QLineEdit::editingFinished, this,
            &SchedulePanel::settlePlaceText);
}

void SchedulePanel::follow(Schedule* schedule) {
    if (m_schedule) {
        disconnect(m_schedule, nullptr, this, nullptr);
    }
    m_schedule = schedule;
    if (schedule) {
        connect(schedule, &Schedule::changed, this, &SchedulePanel::queueRefresh);
    }
    queueRefresh();
}

void SchedulePanel::followLocation(AutomaticLocation* location) {
    if (m_location) {
        disconnect(m_location, nullptr, this, nullptr);
    }
    m_location = location;
    if (location) {
        connect(location, &AutomaticLocation::changed, this, &SchedulePanel::queueRefresh);
    }
    queueRefresh();
}

bool SchedulePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_page && event->type() == QEvent::Show) {
        queueRefresh();
    }
    return QObject::eventFilter(watched, event);
}

// Keys written together (a place and its coordinates) are shown once, together.
void SchedulePanel::queueRefresh() {
    if (m_refreshQueued) {
        return;
    }
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, &SchedulePanel::refresh, Qt::QueuedConnection);
}

void SchedulePanel::refresh() {
    m_refreshQueued = false;
    const Schedule::Reading reading = Schedule::read(storedSetting);
    const ScheduleSettings shown = shownSettings(storedSetting);
    const LocationChoice choice = locationChoice(storedSetting);
    const QString zone = QString::fromUtf8(Schedule::systemZone().id());
    const std::optional<ZoneLocation> zonePlace = m_zones.find(zone);

    m_showing = true;
    m_mode->setCurrentIndex(int(shown.mode));
    m_darkTime->setTime(shown.darkTime);
    m_lightTime->setTime(shown.lightTime);
    m_darkOffset->setValue(shown.darkOffset);
    m_lightOffset->setValue(shown.lightOffset);

    const QString zoneChoice = QCoreApplication::translate("Preferences", "From the time &zone");
    m_zoneChoice->setText(zonePlace
                              ? QStringLiteral("%1 (%2: %3)").arg(zoneChoice, zone, zonePlace->city)
                          : zone.isEmpty() ? zoneChoice
                                           : QStringLiteral("%1 (%2)").arg(zoneChoice, zone));
    switch (choice) {
        case LocationChoice::TimeZone:
            m_zoneChoice->setChecked(true);
            break;
        case LocationChoice::Place:
            m_placeChoice->setChecked(true);
            break;
        case LocationChoice::Coordinates:
            m_coordinatesChoice->setChecked(true);
            break;
        case LocationChoice::Automatic:
            m_automaticChoice->setChecked(true);
            break;
    }
    // A coordinate not given (or unusable) starts from the time zone's place.
    if (shown.latitude) {
        m_latitude->setValue(*shown.latitude);
    } else if (zonePlace) {
        m_latitude->setValue(ScheduleSettings::rounded(zonePlace->latitude));
    }
    if (shown.longitude) {
        m_longitude->setValue(*shown.longitude);
    } else if (zonePlace) {
        m_longitude->setValue(ScheduleSettings::rounded(zonePlace->longitude));
    }
    // The place picked, or until one is, the time zone's: what choosing "A place" stores.
    int placeIndex = m_place->currentIndex();
    if (choice == LocationChoice::Place) {
        placeIndex = m_place->findText(shown.place, Qt::MatchExactly);
    } else if (placeIndex < 0 && zonePlace) {
        placeIndex = m_place->findText(zonePlace->city, Qt::MatchExactly);
    }
    if (placeIndex != m_place->currentIndex()) {
        m_place->setCurrentIndex(placeIndex);
    }
    const QString placeText = choice == LocationChoice::Place && placeIndex < 0
                                  ? shown.place
                                  : m_place->itemText(placeIndex);
    if (!m_place->lineEdit()->hasFocus() && m_place->lineEdit()->text() != placeText) {
        m_place->setEditText(placeText);
    }
    m_showing = false;
    updateEnabled();

    if (reading.plan) {
        const QDateTime now = Clock::now().toTimeZone(Schedule::systemZone());
        m_status->setText(ScheduleReport::upcoming(*reading.plan, now));
    } else {
        m_status->setText(
            reading.problem.isEmpty()
                ? QCoreApplication::translate("SchedulePanel", "The schedule is off.")
                : QCoreApplication::translate("SchedulePanel", "The schedule cannot run."));
    }
    QString problem = reading.problem;
    if (problem.isEmpty() && choice == LocationChoice::Automatic && m_location) {
        if (m_location->isLocating()) {
            problem = QCoreApplication::translate("SchedulePanel",
                                                  "asking the location service where this is");
        } else if (!m_location->problem().isEmpty()) {
            problem =
                QCoreApplication::translate("SchedulePanel",
                                            "the location service gave no place (%1); %2")
                    .arg(m_location->problem(),
                         reading.location && reading.location->source == ScheduleLocation::TimeZone
                             ? QCoreApplication::translate("SchedulePanel",
                                                           "the time zone's place is used")
                             : QCoreApplication::translate("SchedulePanel",
                                                           "the last place it gave is used"));
        }
    }
    m_problem->setText(problem.isEmpty() ? QString() : sentence(problem));
    m_problem->setVisible(!problem.isEmpty());
}

void SchedulePanel::updateEnabled() {
    const auto mode = ScheduleSettings::Mode(m_mode->currentIndex());
    const bool sun = mode == ScheduleSettings::Mode::Sun;
    for (QWidget* widget : std::as_const(m_fixedTimesGroup)) {
        widget->setEnabled(mode == ScheduleSettings::Mode::FixedTimes);
    }
    for (QWidget* widget : std::as_const(m_sunGroup)) {
        widget->setEnabled(sun);
    }
    m_place->setEnabled(sun && m_placeChoice->isChecked());
    for (QWidget* widget : std::as_const(m_coordinatesGroup)) {
        widget->setEnabled(sun && m_coordinatesChoice->isChecked());
    }
}

void SchedulePanel::writeTime(const QString& key, const QTimeEdit* edit) {
    if (!m_showing) {
        UserDefaults::standard().setObject(edit->time().toString(QStringLiteral("HH:mm")), key);
    }
}

void SchedulePanel::chooseTimeZone() {
    UserDefaults& defaults = UserDefaults::standard();
    for (const QString& key : {ScheduleKeys::latitude, ScheduleKeys::longitude, ScheduleKeys::place,
                               ScheduleKeys::automaticLocation}) {
        defaults.removeObjectForKey(key);
    }
    updateEnabled();
}

void SchedulePanel::choosePlace(int index) {
    const int entry = index >= 0 ? m_place->itemData(index).toInt() : -1;
    if (entry < 0 || size_t(entry) >= m_zones.all().size()) {
        return;
    }
    const ZoneLocation& place = m_zones.all()[size_t(entry)];
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(ScheduleSettings::rounded(place.latitude), ScheduleKeys::latitude);
    defaults.setObject(ScheduleSettings::rounded(place.longitude), ScheduleKeys::longitude);
    defaults.setObject(place.city, ScheduleKeys::place);
    defaults.removeObjectForKey(ScheduleKeys::automaticLocation);
    updateEnabled();
}

void SchedulePanel::writeCoordinates() {
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(ScheduleSettings::rounded(m_latitude->value()), ScheduleKeys::latitude);
    defaults.setObject(ScheduleSettings::rounded(m_longitude->value()), ScheduleKeys::longitude);
    defaults.removeObjectForKey(ScheduleKeys::place);
    defaults.removeObjectForKey(ScheduleKeys::automaticLocation);
    updateEnabled();
}

// The coordinates stay until the service answers; it stores its own in their place.
void SchedulePanel::chooseAutomatic() {
    UserDefaults::standard().setBool(true, ScheduleKeys::automaticLocation);
    updateEnabled();
}

// Typed text that names a place (in any letter case) picks it; anything else goes back to
// what the settings hold.
void SchedulePanel::settlePlaceText() {
    const int found =
        m_place->findText(m_place->lineEdit()->text().trimmed(), Qt::MatchFixedString);
    if (found >= 0 && found != m_place->currentIndex()) {
        m_place->setCurrentIndex(found);
        choosePlace(found);
        return;
    }
    queueRefresh();
}
