#pragma once

#include "schedule/ZoneTable.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class QWidget;
class AutomaticLocation;
class Schedule;

// The preferences window's Schedule panel. Its controls come from Preferences.ui, found by
// object name; they show the schedule's keys in the settings file and write what the user
// changes there, which the running schedule follows. Below them a line tells what the
// schedule does next and, when it cannot run, why. A key whose value is unusable leaves its
// control at what can be shown; the panel never writes over it unasked.
class SchedulePanel : public QObject {
    Q_OBJECT
public:
    // The panel of the window's Schedule page, owned by the window; nullptr when the page
    // lacks a control, whose name `error` then gives.
    static SchedulePanel* attach(QWidget* window, QString* error);
    ~SchedulePanel() override;

    // The running schedule (or nullptr): the panel shows it afresh whenever it changes (a
    // boundary passed, the time zone changed).
    void follow(Schedule* schedule);
    // The location service's answers (or nullptr): while it is asked and why it gave no place.
    void followLocation(AutomaticLocation* location);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SchedulePanel(QWidget* window, ZoneTable zones);
    bool findControls(QWidget* window, QStringList& missing);
    void connectControls();

    void queueRefresh();
    void refresh();
    void updateEnabled();

    void writeTime(const QString& key, const QTimeEdit* edit);
    void chooseTimeZone();
    void choosePlace(int index);
    void writeCoordinates();
    void chooseAutomatic();
    void settlePlaceText();

    ZoneTable m_zones;
    QPointer<Schedule> m_schedule;
    QPointer<AutomaticLocation> m_location;
    bool m_refreshQueued = false;
    bool m_showing = false;  // controls being set from the settings, not by the user

    QWidget* m_page = nullptr;
    QComboBox* m_mode = nullptr;
    QTimeEdit* m_darkTime = nullptr;
    QTimeEdit* m_lightTime = nullptr;
    QSpinBox* m_darkOffset = nullptr;
    QSpinBox* m_lightOffset = nullptr;
    QRadioButton* m_zoneChoice = nullptr;
    QRadioButton* m_placeChoice = nullptr;
    QComboBox* m_place = nullptr;
    QRadioButton* m_coordinatesChoice = nullptr;
    QRadioButton* m_automaticChoice = nullptr;
    QDoubleSpinBox* m_latitude = nullptr;
    QDoubleSpinBox* m_longitude = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_problem = nullptr;
    // What each mode or location choice enables, labels included.
    QList<QWidget*> m_fixedTimesGroup;
    QList<QWidget*> m_sunGroup;
    QList<QWidget*> m_coordinatesGroup;
};
