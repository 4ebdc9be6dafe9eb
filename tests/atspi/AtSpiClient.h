// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's view of this very program: its objects and events as the AT-SPI bus carries them.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

// One accessible object on the bus: the connection that serves it and its path.
struct AtSpiObject {
    QString service;
    QString path;
};

// Talks to the accessibility bus of the session as an assistive program does.
// The program under test answers from this same thread, so every call to it
// waits in the event loop rather than blocking it.
class AtSpiClient : public QObject {
    Q_OBJECT
public:
    AtSpiClient();

    // Whether the bus was found and this program has registered on it.
    bool Connected() const { return !app_.service.isEmpty(); }
    // The object on the bus that stands for widget.
    AtSpiObject ObjectOf(QWidget *widget) const;

    QString Name(const AtSpiObject &object);
    QString Description(const AtSpiObject &object);
    QString RoleName(const AtSpiObject &object);
    // What the object's value interface holds now.
    double CurrentValue(const AtSpiObject &object);
    QList<AtSpiObject> Children(const AtSpiObject &object);

    // Asks the program to send the description changes, as a screen reader
    // does, and waits until it does.
    bool ListenToDescriptionChanges();
    // How many description changes of the object have been heard.
    int DescriptionChanges(const AtSpiObject &object) const;

private slots:
    void OnPropertyChange(const QDBusMessage &message);

private:
    QDBusMessage CallOwn(const AtSpiObject &object, const QString &interface, const QString &method,
                         const QVariantList &arguments = {});
    QVariant Property(const AtSpiObject &object, const QString &name);
    QVariant Property(const AtSpiObject &object, const QString &interface, const QString &name);

    QDBusConnection bus_;
    AtSpiObject app_;
    QStringList descriptionChanges_; // paths, one per change heard
};
