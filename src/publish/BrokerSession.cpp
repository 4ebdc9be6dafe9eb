// SPDX-License-Identifier: GPL-3.0-or-later
// The publisher's own thread: the one connection to the broker and everything
// libmosquitto does, fed from the window's thread through a queue and a wake-up.
#include "publish/BrokerSession.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include <QFile>

#include <mosquitto.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int KeepAliveSeconds = 30;
// A broker that took the connection but has not accepted it by then is not answering.
constexpr auto AnswerWithin = std::chrono::seconds(10);
constexpr int FirstRetryMs = 1000;
constexpr int LastRetryMs = 60000;
// How often the thread looks at a connection not yet accepted.
constexpr int IdleLookMs = 1000;
// Connected with nothing to send: looked at only as often as the keep-alive
// pings need, well before the broker gives up at one and a half times.
constexpr int KeepAliveLookMs = KeepAliveSeconds * 1000 / 3;
// Ordered messages out unacknowledged at once. libmosquitto sends them, and after
// a reconnection sends again those still out, in the order published, and the
// broker passes them on in that order.
constexpr std::size_t MaxInFlight = 100;

// The connection's own refusal codes of MQTT 3.1.1 that mean the user or password.
bool IsAuthorisationRefusal(int code)
{
    return code == 4 || code == 5;
}

std::once_flag libraryReady;

// The first line of the file, without its line end; nothing when it cannot be read.
std::optional<QByteArray> PasswordFrom(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

BrokerSession::BrokerSession(BrokerSettings settings, std::size_t maxMessages, std::size_t maxBytes)
    : settings_(std::move(settings)), queue_(maxMessages, maxBytes), wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      urgentFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

BrokerSession::~BrokerSession()
{
    if (wakeFd_ >= 0)
        close(wakeFd_);
    if (urgentFd_ >= 0)
        close(urgentFd_);
}

namespace {

void Signal(int fd)
{
    const uint64_t one = 1;
    // Non-blocking: a counter that is already full still wakes the thread.
    if (write(fd, &one, sizeof one) < 0) {
    }
}

void Drain(int fd)
{
    uint64_t count = 0;
    if (read(fd, &count, sizeof count) < 0) {
    }
}

} // namespace

void BrokerSession::Wake()
{
    Signal(wakeFd_);
}

std::size_t BrokerSession::Add(const LiveReading &reading)
{
    // The latest set first, so that the burst this reading wakes carries it in the state.
    bool alarmChanged = false;
    {
        std::lock_guard lock(mutex_);
        alarmChanged = latest_ && latest_->alarm != reading.alarm;
        latest_ = reading;
        stateChanged_ = true;
    }
    bool first = false;
    const std::size_t dropped = queue_.Push(reading, &first);
    if (alarmChanged)
        Signal(urgentFd_);
    else if (first)
        Wake();
    return dropped;
}

std::size_t BrokerSession::Add(PublishQueue::Kind kind, const QByteArray &payload)
{
    bool first = false;
    const std::size_t dropped = queue_.Push(kind, payload, &first);
    if (first)
        Wake();
    return dropped;
}

void BrokerSession::SetStatus(MqttMessages::Status status)
{
    {
        std::lock_guard lock(mutex_);
        status_ = status;
        stateChanged_ = true;
    }
    Signal(urgentFd_);
}

void BrokerSession::SetStateListener(std::function<void(BrokerState)> listener)
{
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

BrokerState BrokerSession::State() const
{
    std::lock_guard lock(mutex_);
    return state_;
}

void BrokerSession::Tell(BrokerState state)
{
    std::lock_guard lock(mutex_);
    if (state == state_)
        return;
    state_ = state;
    if (listener_)
        listener_(state);
}

void BrokerSession::RequestStop(int stopWithinMs)
{
    stopWithinMs_ = stopWithinMs;
    stopping_ = true;
    Wake();
    Signal(urgentFd_);
}

bool BrokerSession::Sleep(int ms)
{
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (!Stopping()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return true;
        pollfd wake{wakeFd_, POLLIN, 0};
        if (poll(&wake, 1, static_cast<int>(left)) > 0)
            Drain(wakeFd_);
    }
    return false;
}

void BrokerSession::OnConnect(mosquitto *mosq, void *self, int code)
{
    auto *session = static_cast<BrokerSession *>(self);
    if (code != 0) {
        session->refusal_ = code;
        return;
    }
    session->connected_ = true;
    session->connectedOnce_ = true;
    session->PublishOnline(mosq);
    session->Tell(BrokerState::Connected);
}

void BrokerSession::OnDisconnect(mosquitto *, void *self, int)
{
    static_cast<BrokerSession *>(self)->connected_ = false;
}

void BrokerSession::OnPublish(mosquitto *, void *self, int mid)
{
    // The broker has it: only now does it leave the queue.
    auto *session = static_cast<BrokerSession *>(self);
    std::deque<std::pair<int, uint64_t>> &out = session->queueOut_;
    const auto sent = std::find_if(out.begin(), out.end(), [mid](const auto &o) { return o.first == mid; });
    if (sent != out.end()) {
        session->queue_.Acknowledge(sent->second);
        out.erase(sent);
    }
    if (mid == session->stateMid_)
        session->stateMid_ = 0;
    if (mid == session->offlineMid_)
        session->offlineMid_ = 0;
}

int BrokerSession::Publish(mosquitto *mosq, const QString &suffix, const QByteArray &payload, bool retain, int *mid)
{
    const QByteArray topic = (settings_.prefix + QLatin1Char('/') + suffix).toUtf8();
    return mosquitto_publish(mosq, mid, topic.constData(), static_cast<int>(payload.size()), payload.constData(), 1,
                             retain);
}

void BrokerSession::PublishOnline(mosquitto *mosq)
{
    Publish(mosq, QStringLiteral("status"), QByteArrayLiteral("online"), true, nullptr);
    // Announced again on each connection: a broker without persistence forgot it.
    if (!announcedUnit_.isEmpty())
        PublishDiscovery(mosq, announcedUnit_);
    std::lock_guard lock(mutex_);
    stateChanged_ = true;
}

void BrokerSession::PublishDiscovery(mosquitto *mosq, const QString &unit)
{
    announcedUnit_ = unit;
    if (!settings_.discovery || MqttMessages::UnitSymbol(unit).isEmpty())
        return;
    const QByteArray payload = MqttMessages::DiscoveryPayload(settings_.clientId, settings_.prefix,
                                                              MqttMessages::UnitSymbol(unit), settings_.deviceName);
    const QByteArray topic = MqttMessages::DiscoveryTopic(settings_.clientId).toUtf8();
    mosquitto_publish(mosq, nullptr, topic.constData(), static_cast<int>(payload.size()), payload.constData(), 1, true);
}

bool BrokerSession::HasToSend()
{
    if (queue_.Waiting() > 0 && queueOut_.size() < MaxInFlight)
        return true;
    std::lock_guard lock(mutex_);
    return stateChanged_ && stateMid_ == 0;
}

std::size_t BrokerSession::Pump(mosquitto *mosq)
{
    std::size_t sent = 0;
    if (!connected_)
        return sent;
    // Everything waiting, up to the bound of what may be out at once.
    while (queueOut_.size() < MaxInFlight) {
        std::optional<PublishQueue::Outgoing> next = queue_.TakeNext(MaxInFlight);
        if (!next)
            break;
        int mid = 0;
        const int rc = Publish(mosq, next->TopicSuffix(), next->payload, next->Retained(), &mid);
        if (rc == MOSQ_ERR_SUCCESS || rc == MOSQ_ERR_NO_CONN || rc == MOSQ_ERR_CONN_LOST || rc == MOSQ_ERR_ERRNO) {
            // Taken by libmosquitto, though perhaps not yet written: it is sent
            // again after the reconnection, and acknowledged then.
            queueOut_.emplace_back(mid, next->id);
            ++sent;
            if (rc != MOSQ_ERR_SUCCESS)
                break;
        } else {
            // Not taken by the library (a payload too large for MQTT): it can never be sent.
            queue_.Acknowledge(next->id);
        }
    }
    std::optional<LiveReading> latest;
    MqttMessages::Status status = MqttMessages::Status::Stopped;
    bool sendState = false;
    {
        std::lock_guard lock(mutex_);
        // The state is the latest only: a change while one is out waits for its
        // acknowledgement and is then sent as it stands.
        if (stateChanged_ && stateMid_ == 0) {
            sendState = true;
            stateChanged_ = false;
            latest = latest_;
            status = status_;
        }
    }
    if (sendState) {
        if (latest && latest->unit != announcedUnit_)
            PublishDiscovery(mosq, latest->unit);
        const MqttMessages::ReadingFields fields =
            latest ? MqttMessages::FieldsOf(*latest) : MqttMessages::ReadingFields{};
        int mid = 0;
        if (Publish(mosq, QStringLiteral("state"), MqttMessages::StatePayload(latest ? &fields : nullptr, status), true,
                    &mid) == MOSQ_ERR_SUCCESS)
            stateMid_ = mid;
    }
    return sent;
}

bool BrokerSession::Configure(mosquitto *mosq)
{
    mosquitto_int_option(mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_connect_callback_set(mosq, &BrokerSession::OnConnect);
    mosquitto_disconnect_callback_set(mosq, &BrokerSession::OnDisconnect);
    mosquitto_publish_callback_set(mosq, &BrokerSession::OnPublish);
    mosquitto_max_inflight_messages_set(mosq, 0);
    const QByteArray willTopic = (settings_.prefix + QStringLiteral("/status")).toUtf8();
    mosquitto_will_set(mosq, willTopic.constData(), 7, "offline", 1, true);
    if (settings_.broker.tls) {
        if (!settings_.caFile.isEmpty()) {
            const QByteArray ca = QFile::encodeName(settings_.caFile);
            if (mosquitto_tls_set(mosq, ca.constData(), nullptr, nullptr, nullptr, nullptr) != MOSQ_ERR_SUCCESS) {
                Tell(BrokerState::CertificateNotTrusted);
                return false;
            }
        } else {
            mosquitto_int_option(mosq, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
        }
    }
    return true;
}

bool BrokerSession::StateHeldBack() const
{
    std::lock_guard lock(mutex_);
    return stateChanged_ && stateMid_ != 0;
}

void BrokerSession::SendDue(mosquitto *mosq)
{
    const auto now = Clock::now();
    const bool windowOver = !gatherUntil_ || now >= *gatherUntil_;
    if (!windowOver && !sendNow_ && !backlogged_)
        return;
    // Emptied before the look, so that a reading queued after it wakes the thread again.
    Drain(wakeFd_);
    if (!HasToSend()) {
        // An urgent state waits only for the acknowledgement of the one before it.
        sendNow_ = sendNow_ && StateHeldBack();
        // A quiet window: the next reading goes at once.
        if (windowOver && !backlogged_)
            gatherUntil_.reset();
        return;
    }
    sendNow_ = false;
    // A state alone (a change of run status) opens no window: the next reading still goes at once.
    if (Pump(mosq) > 0)
        gatherUntil_ = now + settings_.sendWindow;
    // More waiting than may be out at once (a broker back after a while,
    // readings faster than a window holds): the rest goes as soon as
    // acknowledgements make room, not a window later.
    backlogged_ = queue_.Waiting() > 0;
}

void BrokerSession::Serve(mosquitto *mosq)
{
    const auto started = Clock::now();
    refusal_ = 0;
    gatherUntil_.reset();
    backlogged_ = false;
    while (!Stopping()) {
        if (connected_)
            SendDue(mosq);
        // While a burst is gathered, the window's wake-ups and the
        // acknowledgements of what is out wait for its end: only an urgent
        // change and the broker going away are watched. A backlog, and an
        // urgent state waiting for the one out before it, want the
        // acknowledgements at once.
        const bool gathering = connected_ && gatherUntil_ && !backlogged_ && !sendNow_;
        const bool out = !queueOut_.empty() || stateMid_ != 0;
        int timeoutMs = connected_ ? KeepAliveLookMs : IdleLookMs;
        if (gathering) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*gatherUntil_ - Clock::now()).count();
            timeoutMs = static_cast<int>(std::clamp<long long>(left, 0, timeoutMs));
        }
        pollfd fds[3] = {{urgentFd_, POLLIN, 0}, {mosquitto_socket(mosq), POLLIN, 0}, {-1, 0, 0}};
        if (gathering && out)
            fds[1].events = POLLRDHUP;
        if (mosquitto_want_write(mosq))
            fds[1].events |= POLLOUT;
        if (!gathering)
            fds[2] = {wakeFd_, POLLIN, 0};
        if (poll(fds, 3, timeoutMs) > 0 && (fds[0].revents & POLLIN)) {
            Drain(urgentFd_);
            sendNow_ = true;
        }
        // libmosquitto's own step does the reading, writing, TLS handshake and
        // keep-alive; with no wait of its own, as poll has just waited.
        const int rc = mosquitto_loop(mosq, 0, 1);
        if (refusal_ != 0) {
            Tell(IsAuthorisationRefusal(refusal_) ? BrokerState::NotAuthorised : BrokerState::Refused);
            return;
        }
        if (rc == MOSQ_ERR_TLS) {
            Tell(BrokerState::CertificateNotTrusted);
            return;
        }
        if (rc != MOSQ_ERR_SUCCESS) {
            Tell(BrokerState::NotReachable);
            return;
        }
        if (!connected_ && Clock::now() - started > AnswerWithin) {
            Tell(BrokerState::NotAnswering);
            return;
        }
    }
}

bool BrokerSession::Step(mosquitto *mosq, int ms)
{
    pollfd fd{mosquitto_socket(mosq), POLLIN, 0};
    if (mosquitto_want_write(mosq))
        fd.events |= POLLOUT;
    poll(&fd, 1, ms);
    return mosquitto_loop(mosq, 0, 1) == MOSQ_ERR_SUCCESS;
}

void BrokerSession::SayGoodbye(mosquitto *mosq)
{
    const auto until = Clock::now() + std::chrono::milliseconds(std::max(stopWithinMs_.load() / 2, 1));
    // What the window gathered goes before "offline", as far as the bound allows.
    while (connected_ && Clock::now() < until && (HasToSend() || !queueOut_.empty() || stateMid_ != 0)) {
        Pump(mosq);
        if (!Step(mosq, 50))
            break;
    }
    if (connected_ &&
        Publish(mosq, QStringLiteral("status"), QByteArrayLiteral("offline"), true, &offlineMid_) == MOSQ_ERR_SUCCESS) {
        while (connected_ && offlineMid_ != 0 && Clock::now() < until) {
            if (!Step(mosq, 50))
                break;
        }
    }
    if (connected_) {
        mosquitto_disconnect(mosq);
        // The DISCONNECT written out, so that the broker does not send the will.
        for (int i = 0; i < 10 && mosquitto_want_write(mosq); ++i) {
            pollfd fd{mosquitto_socket(mosq), POLLOUT, 0};
            poll(&fd, 1, 50);
            if (mosquitto_loop_write(mosq, 1) != MOSQ_ERR_SUCCESS)
                break;
        }
    }
}

void BrokerSession::Run()
{
    std::call_once(libraryReady, [] { mosquitto_lib_init(); });
    const QByteArray id = settings_.clientId.toUtf8();
    mosquitto *mosq = mosquitto_new(id.constData(), false, this);
    if (!mosq)
        return;
    if (!Configure(mosq)) {
        mosquitto_destroy(mosq);
        return;
    }
    const QByteArray host = settings_.broker.host.toUtf8();
    const QByteArray user = settings_.user.toUtf8();
    bool first = true;
    int retryMs = FirstRetryMs;
    while (!Stopping()) {
        if (!settings_.user.isEmpty()) {
            std::optional<QByteArray> password;
            if (!settings_.passwordFile.isEmpty()) {
                password = PasswordFrom(settings_.passwordFile);
                if (!password) {
                    Tell(BrokerState::PasswordFileNotReadable);
                    Sleep(retryMs);
                    retryMs = std::min(retryMs * 2, LastRetryMs);
                    continue;
                }
            }
            mosquitto_username_pw_set(mosq, user.constData(), password ? password->constData() : nullptr);
        }
        Tell(BrokerState::Connecting);
        // The name look-up and the start of the connection happen here, on this thread.
        const int rc = first ? mosquitto_connect_async(mosq, host.constData(), settings_.broker.port, KeepAliveSeconds)
                             : mosquitto_reconnect_async(mosq);
        connectedOnce_ = false;
        if (rc == MOSQ_ERR_SUCCESS) {
            first = false;
            Serve(mosq);
        } else {
            Tell(rc == MOSQ_ERR_TLS ? BrokerState::CertificateNotTrusted : BrokerState::NotReachable);
        }
        if (Stopping())
            break;
        connected_ = false;
        // Backing off from a second to a minute; a connection that held starts afresh.
        if (connectedOnce_)
            retryMs = FirstRetryMs;
        Sleep(retryMs);
        retryMs = std::min(retryMs * 2, LastRetryMs);
    }
    SayGoodbye(mosq);
    mosquitto_destroy(mosq);
}
