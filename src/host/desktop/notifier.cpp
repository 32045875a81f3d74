/*
 * Shows a notification by speaking D-Bus directly, over a private connection that lasts for one
 * message. notifyDesktop finds the bus, introduces itself with Hello and then sends the request
 * built by notifyRequest, with call waiting for each answer. One deadline covers both exchanges.
 * Problems with the bus surface as std::runtime_error, and the Owned pointers release messages and
 * the connection on the way out.
 */
#include "host/desktop/notifier.h"

#include <dbus/dbus.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "config.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kPatience{3};
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kServicePath = "/org/freedesktop/Notifications";
constexpr const char* kIcon = "duplavo";

struct Release {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
    void operator()(char* text) const { dbus_free(text); }
    void operator()(DBusConnection* connection) const {
        // A private connection must be closed before its last reference goes; libdbus does not do
        // this by itself.
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
template <class T>
using Owned = std::unique_ptr<T, Release>;

[[noreturn]] void fail(DBusError& error) {
    // Copied first, because freeing the error frees its message too.
    const std::string reason = error.message;
    dbus_error_free(&error);
    throw std::runtime_error(reason);
}

// Left to itself the library would launch a bus where it finds none. A scheduler such as cron sets
// neither variable, so the last resort is the place where a login session keeps its bus.
std::string sessionBusAddress() {
    const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (given != nullptr && *given != '\0' &&
        std::string_view(given).find("autolaunch:") == std::string_view::npos) {
        return given;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // For user 1000 without a runtime directory, this gives unix:path=/run/user/1000/bus. The path
    // is escaped below because some characters have a meaning of their own in a bus address.
    const std::string socket =
        runtime != nullptr ? fmt::format("{}/bus", runtime) : fmt::format("/run/user/{}/bus", getuid());
    return fmt::format("unix:path={}", Owned<char>(dbus_address_escape_value(socket.c_str())).get());
}

// The library's own blocking calls have no time limit while the bus has yet to let us in.
void call(DBusConnection* bus, const Owned<DBusMessage>& request, Clock::time_point deadline) {
    dbus_uint32_t serial = 0;
    // This only queues the message and sets its serial; the reading and writing below sends it.
    dbus_connection_send(bus, request.get(), &serial);
    while (true) {
        while (const Owned<DBusMessage> reply{dbus_connection_pop_message(bus)}) {
            // Signals and other traffic arrive on the same connection. Only the message that
            // answers our serial ends the wait, and the rest are released as the loop goes on.
            if (dbus_message_get_reply_serial(reply.get()) != serial) continue;
            DBusError error = DBUS_ERROR_INIT;
            if (dbus_set_error_from_message(&error, reply.get())) fail(error);
            return;
        }
        // Rounded up, so that a last fraction of a millisecond still counts as time left instead
        // of ending the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) throw std::runtime_error("no answer on the session bus");
        if (!dbus_connection_read_write(bus, static_cast<int>(left))) {
            throw std::runtime_error("the session bus hung up");
        }
    }
}

void appendText(DBusMessageIter& to, const char* text) {
    // For a string, libdbus wants the address of the pointer, not the pointer itself.
    dbus_message_iter_append_basic(&to, DBUS_TYPE_STRING, &text);
}

template <class Fill>
void appendContainer(DBusMessageIter& to, int type, const char* signature, Fill fill) {
    DBusMessageIter inside;
    dbus_message_iter_open_container(&to, type, signature, &inside);
    fill(inside);
    dbus_message_iter_close_container(&to, &inside);
}

void appendHint(DBusMessageIter& hints, const char* name, const char* value) {
    // A hint is a dictionary entry of a name and a variant. The entry takes no signature of its
    // own, while the variant has to declare that it holds a string.
    appendContainer(hints, DBUS_TYPE_DICT_ENTRY, nullptr, [&](DBusMessageIter& entry) {
        appendText(entry, name);
        appendContainer(entry, DBUS_TYPE_VARIANT, "s",
                        [&](DBusMessageIter& variant) { appendText(variant, value); });
    });
}

// The arguments must be appended in exactly this order and with these types, as the Notify method
// defines them. The empty list of actions has to be there too, and a timeout of -1 leaves the
// duration to the notification server.
Owned<DBusMessage> notifyRequest(const std::string& text, const std::filesystem::path& sound) {
    const std::string appName(config::appName);
    const dbus_uint32_t replacesNone = 0;
    const dbus_int32_t defaultTimeout = -1;

    Owned<DBusMessage> request{dbus_message_new_method_call(kService, kServicePath, kService, "Notify")};
    DBusMessageIter arguments;
    dbus_message_iter_init_append(request.get(), &arguments);
    appendText(arguments, appName.c_str());
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesNone);
    appendText(arguments, kIcon);
    appendText(arguments, appName.c_str());  // the summary
    appendText(arguments, text.c_str());
    appendContainer(arguments, DBUS_TYPE_ARRAY, "s", [](DBusMessageIter& /*actions*/) {});
    appendContainer(arguments, DBUS_TYPE_ARRAY, "{sv}", [&](DBusMessageIter& hints) {
        // The bus carries only UTF-8, which a path need not be.
        if (dbus_validate_utf8(sound.c_str(), nullptr)) appendHint(hints, "sound-file", sound.c_str());
    });
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &defaultTimeout);
    return request;
}

}  // namespace

void notifyDesktop(const std::string& text, const std::filesystem::path& sound) {
    const auto deadline = Clock::now() + kPatience;
    DBusError error = DBUS_ERROR_INIT;
    const Owned<DBusConnection> bus{dbus_connection_open_private(sessionBusAddress().c_str(), &error)};
    if (!bus) fail(error);

    const Owned<DBusMessage> hello{
        dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello")};
    // The bus requires Hello as the first message on a new connection. A connection opened this
    // way does not send it by itself.
    call(bus.get(), hello, deadline);
    call(bus.get(), notifyRequest(text, sound), deadline);
}

}  // namespace host
