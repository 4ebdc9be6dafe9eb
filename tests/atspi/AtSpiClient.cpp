// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's view of this very program: its objects and events as the AT-SPI bus carries them.
#include "AtSpiClient.h"

#include <unistd.h>

#include <QAccessible>
#include <QDBusConnectionInterface>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QWidget>

#include "support/WaitUntil.h"

namespace {

// The interface asked when no other is named, and the one that carries GetChildren and
// GetRoleName.
const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
// Used twice: on the registry, where the children are the running applications, and on this
// program's own connection, where it is the top object.
const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// One entry of a GetChildren answer as it travels on the bus: a structure of a string and an
// object path.
struct Reference {
    QString service;
    QDBusObjectPath path;
};

// The fields must be read in the order they travel, service before path; qdbus_cast in ObjectsOf
// relies on this operator for each list element.
const QDBusArgument &operator>>(const QDBusArgument &argument, Reference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

// Nothing here sends a Reference, but qDBusRegisterMetaType needs both directions to compile.
QDBusArgument &operator<<(QDBusArgument &argument, const Reference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

// The accessibility bus is separate from the session bus, which only tells where it is. A failed
// call gives an empty string.
QString AccessibilityBusAddress()
{
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> reply = QDBusConnection::sessionBus().call(ask);
    return reply.isValid() ? reply.value() : QString();
}

// An error, a timeout or an answer without arguments gives an empty list, so callers can loop over
// the result without checking the reply first.
QList<AtSpiObject> ObjectsOf(const QDBusMessage &reply)
{
    QList<AtSpiObject> objects;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return objects;
    const auto references = qdbus_cast<QList<Reference>>(reply.arguments().constFirst());
    for (const Reference &reference : references)
        objects.append({reference.service, reference.path.path()});
    return objects;
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, and before the
// constructor, which registers the type.
Q_DECLARE_METATYPE(Reference)

AtSpiClient::AtSpiClient()
    : bus_(QDBusConnection::connectToBus(AccessibilityBusAddress(), QStringLiteral("atspi-test-client")))
{
    qDBusRegisterMetaType<Reference>();
    qDBusRegisterMetaType<QList<Reference>>();
    // Leaves app_ empty, which is what Connected() reports as false.
    if (!bus_.isConnected())
        return;
    // Empty service and path match every sender and object; OnPropertyChange does the sorting out.
    bus_.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"),
                 this, SLOT(OnPropertyChange(QDBusMessage)));
    // The program's bridge registers itself with the registry once it has
    // found the bus, which the first time means starting the bus and the
    // registry; until then the registry does not list it.
    const qint64 ownPid = getpid();
    // Waiting in the event loop gives the bridge, which runs in this process, its chance to
    // register. If the time runs out, app_ stays empty.
    WaitUntil(
        [&] {
            const QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"), RootPath,
                                                                    AccessibleInterface, QStringLiteral("GetChildren"));
            for (const AtSpiObject &application : ObjectsOf(bus_.call(ask))) {
                // Other programs may be listed as well, so the right one is found by the process
                // id behind each connection rather than by its name.
                const QDBusReply<uint> pid = bus_.interface()->servicePid(application.service);
                if (pid.isValid() && pid.value() == ownPid) {
                    app_ = {application.service, RootPath};
                    return true;
                }
            }
            return false;
        },
        60000);
}

// An id of 17 gives a path ending in "/accessible/17". The service comes from app_, so the result
// is only useful once Connected() is true.
AtSpiObject AtSpiClient::ObjectOf(QWidget *widget) const
{
    // The bridge names each object's path after its accessible id.
    const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget));
    return {app_.service, QStringLiteral("/org/a11y/atspi/accessible/%1").arg(id)};
}

// A blocking call would stop the thread that has to answer it. If the wait runs out first, reply()
// gives an invalid message, which is why callers look at the type or the arguments.
QDBusMessage AtSpiClient::CallOwn(const AtSpiObject &object, const QString &interface, const QString &method,
                                  const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(object.service, object.path, interface, method);
    call.setArguments(arguments);
    QDBusPendingCall pending = bus_.asyncCall(call);
    WaitUntil([&] { return pending.isFinished(); });
    return pending.reply();
}

QVariant AtSpiClient::Property(const AtSpiObject &object, const QString &name)
{
    return Property(object, AccessibleInterface, name);
}

// A failure comes back as readable text instead of an empty value, so a failed comparison in a
// test prints the reason. Read as a number by CurrentValue, that text gives 0.
QVariant AtSpiClient::Property(const AtSpiObject &object, const QString &interface, const QString &name)
{
    const QDBusMessage reply =
        CallOwn(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QStringLiteral("(no answer: %1)").arg(reply.errorMessage());
    // Get wraps its result in a D-Bus variant, which has to be opened to reach the value itself.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QString AtSpiClient::Name(const AtSpiObject &object)
{
    return Property(object, QStringLiteral("Name")).toString();
}

QString AtSpiClient::Description(const AtSpiObject &object)
{
    return Property(object, QStringLiteral("Description")).toString();
}

double AtSpiClient::CurrentValue(const AtSpiObject &object)
{
    return Property(object, QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue")).toDouble();
}

QString AtSpiClient::RoleName(const AtSpiObject &object)
{
    const QDBusMessage reply = CallOwn(object, AccessibleInterface, QStringLiteral("GetRoleName"));
    return reply.arguments().isEmpty() ? QString() : reply.arguments().constFirst().toString();
}

// Direct children only; a caller who wants the whole tree descends itself.
QList<AtSpiObject> AtSpiClient::Children(const AtSpiObject &object)
{
    return ObjectsOf(CallOwn(object, AccessibleInterface, QStringLiteral("GetChildren")));
}

bool AtSpiClient::ListenToDescriptionChanges()
{
    QDBusMessage registration = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
    registration.setArguments({QStringLiteral("Object:PropertyChange:AccessibleDescription")});
    // The registry is another process, so a blocking call is possible here, unlike in CallOwn.
    if (bus_.call(registration).type() != QDBusMessage::ReplyMessage)
        return false;
    // The program learns of the listener by a signal of the registry: a
    // widget of the test's own changes its description until the change is heard.
    QWidget probe;
    const AtSpiObject probed = ObjectOf(&probe);
    int round = 0;
    return WaitUntil([&] {
        // The rising number makes each text differ from the last, so every round is a real change.
        probe.setAccessibleDescription(QString::number(++round));
        // Lets the registry's signal and the resulting event arrive before the count is read.
        SpinEventLoop(20);
        return DescriptionChanges(probed) > 0;
    });
}

// Each change heard adds its path once, so the count of equal paths is the count of changes.
int AtSpiClient::DescriptionChanges(const AtSpiObject &object) const
{
    return static_cast<int>(descriptionChanges_.count(object.path));
}

// Keeps only description changes sent by this program; other properties and other applications are
// passed over. While app_ is still empty, no sender matches.
void AtSpiClient::OnPropertyChange(const QDBusMessage &message)
{
    if (message.service() == app_.service && !message.arguments().isEmpty() &&
        message.arguments().constFirst().toString() == QLatin1String("accessible-description"))
        descriptionChanges_.append(message.path());
}
