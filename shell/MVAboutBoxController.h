#pragma once

#include "platform/core/Bundle.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

// The one About box: loads its interface file on first use, titles and places the
// window and brings it to the front. The values the window shows are its properties.
class MVAboutBoxController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QWidget* AboutBox READ AboutBox WRITE setAboutBox)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString releaseString READ releaseString CONSTANT)
    Q_PROPERTY(QString buildString READ buildString CONSTANT)
    Q_PROPERTY(
        QString appStantment READ appStantment WRITE setAppStantment NOTIFY appStantmentChanged)
    Q_PROPERTY(
        QString copyrightNote READ copyrightNote WRITE setCopyrightNote NOTIFY copyrightNoteChanged)
    Q_PROPERTY(bool hasUserGuide READ hasUserGuide WRITE setHasUserGuide NOTIFY hasUserGuideChanged)
public:
    static MVAboutBoxController& sharedAboutBoxController();
    // Reads its interface file and build number from the given bundle.
    explicit MVAboutBoxController(const Bundle& bundle = Bundle::main());
    ~MVAboutBoxController() override;

    QWidget* AboutBox() const { return m_aboutBox; }
    void setAboutBox(QWidget* window) { m_aboutBox = window; }
    // The loaded file's windows, held for the life of the controller.
    QWidget* topLevelObjectsOfNib() const { return m_topLevel.get(); }

    // The application delegate's name and release; the bundle's build number (null
    // when Info.plist has none).
    QString appName() const;
    QString releaseString() const;
    QString buildString() const;

    QString appStantment() const { return m_appStantment; }
    void setAppStantment(const QString& statement);
    QString copyrightNote() const { return m_copyrightNote; }
    void setCopyrightNote(const QString& note);
    bool hasUserGuide() const { return m_hasUserGuide; }
    void setHasUserGuide(bool has);

    bool loadMyNibFile();

public Q_SLOTS:
    void openAboutBox(QObject* sender);

Q_SIGNALS:
    void appStantmentChanged();
    void copyrightNoteChanged();
    void hasUserGuideChanged();

private:
    Bundle m_bundle;
    QPointer<QWidget> m_aboutBox;
    std::unique_ptr<QWidget> m_topLevel;
    QString m_appStantment;
    QString m_copyrightNote;
    bool m_hasUserGuide = true;
};
