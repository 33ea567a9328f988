// Stands in for the desktop's Email portal on a private session bus. It
// owns the portal's name, answers version queries (unless --version none),
// takes ComposeEmail, records what it was given and answers the caller's
// request with Response (unless --answer none). Prints "ready" once it owns
// the name; ends on SIGTERM.
//
//   portal_standin --version 3|2|none --answer 0|1|none --record FILE
//
// The record has one line per option key, in order ("key NAME"), the
// address or addresses ("address TO") and each attachment's bytes with
// "\" and line feeds escaped ("attachment TEXT").
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <glib-unix.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Serves a fake Email portal from a GLib main loop. main reads the options into three globals,
// which the callbacks then only read, registers the object and asks for the bus name. on_call
// passes ComposeEmail to compose and rejects other methods; on_get answers version queries.
// compose writes its record before it replies, so a caller that has the reply can already read the
// record, and sends the Response signal last.
std::string g_version = "3";
std::string g_answer = "0";
std::string g_record;

// Keeps an attachment on one line of the record. Backslashes are doubled as well, so a real line
// feed and a backslash followed by "n" stay distinct.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// Reads by offset from 0, because a passed descriptor shares its file position with the sender,
// who may have left it at the end. An error ends the text just as the end of the file does.
std::string read_all(int fd) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = pread(fd, buf, sizeof buf, off_t(text.size()))) > 0;) text.append(buf, size_t(n));
    return text;
}

void compose(GDBusConnection* conn, const gchar* sender, GVariant* parameters,
             GDBusMethodInvocation* invocation) {
    // Null when the message carries no descriptors; attachments are then recorded as "?".
    GUnixFDList* fds = g_dbus_message_get_unix_fd_list(g_dbus_method_invocation_get_message(invocation));
    const gchar* parent = nullptr;
    GVariant* options = nullptr;
    // parent is borrowed from parameters, while options is a new reference that must be released
    // below.
    g_variant_get(parameters, "(&s@a{sv})", &parent, &options);
    std::string record, token;
    GVariantIter iter;
    g_variant_iter_init(&iter, options);
    const gchar* key = nullptr;
    GVariant* value = nullptr;
    // The key is borrowed but each value is a fresh reference, so every pass has to end with an
    // unref.
    while (g_variant_iter_next(&iter, "{&sv}", &key, &value)) {
        record += std::string("key ") + key + "\n";
        if (std::strcmp(key, "handle_token") == 0) token = g_variant_get_string(value, nullptr);
        if (std::strcmp(key, "address") == 0)
            record += std::string("address ") + g_variant_get_string(value, nullptr) + "\n";
        if (std::strcmp(key, "addresses") == 0) {
            gsize n = 0;
            const gchar** all = g_variant_get_strv(value, &n);
            for (gsize i = 0; i < n; ++i) record += std::string("address ") + all[i] + "\n";
            // Frees only the array; the strings still belong to value.
            g_free(all);
        }
        if (std::strcmp(key, "attachment_fds") == 0) {
            for (gsize i = 0; i < g_variant_n_children(value); ++i) {
                GVariant* h = g_variant_get_child_value(value, i);
                // The option holds indexes into the message's descriptor list, not descriptors.
                // The list hands out a duplicate, which is ours to close.
                const int fd = fds ? g_unix_fd_list_get(fds, g_variant_get_handle(h), nullptr) : -1;
                record += "attachment " + escaped(fd >= 0 ? read_all(fd) : "?") + "\n";
                if (fd >= 0) close(fd);
                g_variant_unref(h);
            }
        }
        g_variant_unref(value);
    }
    g_variant_unref(options);
    if (FILE* f = std::fopen(g_record.c_str(), "ab")) {
        std::fwrite(record.data(), 1, record.size(), f);
        std::fclose(f);
    }

    // Builds the request path from the caller's unique name: ":1.42" loses its colon and becomes
    // "1_42", followed by the token from handle_token.
    std::string name = sender + 1;
    for (char& c : name)
        if (c == '.') c = '_';
    const std::string path = "/org/freedesktop/portal/desktop/request/" + name + "/" + token;
    // The reply goes out before the signal, so the caller learns the request path before Response
    // arrives on it.
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", path.c_str()));
    if (g_answer != "none") {
        g_dbus_connection_emit_signal(conn, sender, path.c_str(), "org.freedesktop.portal.Request",
                                      "Response",
                                      g_variant_new("(u@a{sv})", guint32(std::stoul(g_answer)),
                                                    g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0)),
                                      nullptr);
    }
}

void on_call(GDBusConnection* conn, const gchar* sender, const gchar*, const gchar*,
             const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
    if (std::strcmp(method, "ComposeEmail") == 0) compose(conn, sender, parameters, invocation);
    else g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod", method);
}

// Reached only when the XML declares the version property, so g_version is never "none" here.
GVariant* on_get(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                 GError**, gpointer) {
    return g_variant_new_uint32(guint32(std::stoul(g_version)));
}

gboolean on_term(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

void on_name(GDBusConnection*, const gchar*, gpointer) {
    std::printf("ready\n");
    // Standard output is fully buffered on a pipe; without the flush, a parent waiting for this
    // line would not see it.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    // Options are taken in pairs; a last one without a value is ignored, as are unknown names.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--version") g_version = argv[i + 1];
        else if (opt == "--answer") g_answer = argv[i + 1];
        else if (opt == "--record") g_record = argv[i + 1];
    }
    // With "none" the property is missing from the interface itself, so a version query gets an
    // error from GDBus.
    const std::string property =
        g_version == "none" ? "" : "<property name='version' type='u' access='read'/>";
    const std::string xml =
        "<node><interface name='org.freedesktop.portal.Email'>"
        "<method name='ComposeEmail'><arg type='s' direction='in'/><arg type='a{sv}' direction='in'/>"
        "<arg type='o' direction='out'/></method>" +
        property + "</interface></node>";
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(xml.c_str(), nullptr);
    GDBusConnection* conn = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!info || !conn) return 1;
    static const GDBusInterfaceVTable vtable = {on_call, on_get, nullptr, {}};
    // Registered before the name is requested, so calls can be answered as soon as "ready" is
    // printed.
    const guint object = g_dbus_connection_register_object(
        conn, "/org/freedesktop/portal/desktop", info->interfaces[0], &vtable, nullptr, nullptr, nullptr);
    if (!object) return 1;
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    // GLib runs on_term from the main loop rather than inside the signal handler, so it may quit
    // the loop and let main clean up.
    g_unix_signal_add(SIGTERM, on_term, loop);
    const guint name = g_bus_own_name_on_connection(conn, "org.freedesktop.portal.Desktop",
                                                    G_BUS_NAME_OWNER_FLAGS_NONE, on_name, nullptr,
                                                    nullptr, nullptr);
    g_main_loop_run(loop);
    // Let go of everything, so the leak check of the sanitizer build sees
    // nothing of ours left.
    g_bus_unown_name(name);
    g_dbus_connection_unregister_object(conn, object);
    g_main_loop_unref(loop);
    g_dbus_node_info_unref(info);
    g_object_unref(conn);
    return 0;
}
