// The base's support actions: each hands its sender on to the support utility.
#include "shell/MVAppDelegateBase.h"

#include "shell/MVAppSupportUtility.h"

void MVAppDelegateBase::visitUs(QObject* sender) {
    MVAppSupportUtility::visitUs(sender);
}

void MVAppDelegateBase::webSite(QObject* sender) {
    MVAppSupportUtility::visitUs(sender);
}

void MVAppDelegateBase::visitAppUrl(QObject* sender) {
    MVAppSupportUtility::visitAppUrl(sender);
}

void MVAppDelegateBase::twitter(QObject* sender) {
    MVAppSupportUtility::visitTwitter(sender);
}

void MVAppDelegateBase::visitTwitter(QObject* sender) {
    MVAppSupportUtility::visitTwitter(sender);
}

void MVAppDelegateBase::emailUs(QObject* sender) {
    MVAppSupportUtility::emailUs(sender);
}

void MVAppDelegateBase::emailSupport(QObject* sender) {
    MVAppSupportUtility::emailUs(sender);
}

void MVAppDelegateBase::openAppStorePage(QObject*) {}

void MVAppDelegateBase::openAppStoreList(QObject*) {}

void MVAppDelegateBase::appendMasHelp(QObject*) {}
