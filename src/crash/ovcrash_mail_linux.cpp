// Opening a new mail with files attached through the desktop's mail
// programs: the mail client's compose option when it handles mailto, the
// Email portal, xdg-email. Nothing is sent: the player sees the mail and
// sends it. Runs on the mail worker thread only.
#include <fcntl.h>
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "crash/ovcrash_detail.h"

namespace ovcrash {

namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr unsigned kNoAnswer = 99;  // the portal's codes are 0..2
constexpr unsigned kAnswerWaitSeconds = 30;

bool is_set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Inside a snap or a Flatpak only the portal can reach the host's mail
// program.
bool in_sandbox() { return is_set("SNAP") || is_set("FLATPAK_ID"); }

std::string error_text(const GError* err) { return err && err->message ? err->message : "?"; }

std::vector<char*> c_argv(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// The default mailto handler's command line, when that handler is the
// mail client with a compose option: its words without field codes ("%u")
// and Flatpak file markers ("@@u", "@@"). probe is the handler's id and
// command line in lower case.
bool mail_client_words(std::vector<std::string>* words, std::string* probe) {
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme("mailto");
    if (!handler) return false;
    const char* id = g_app_info_get_id(handler);
    const char* cmd = g_app_info_get_commandline(handler);
    *probe = std::string(id ? id : "") + " " + (cmd ? cmd : "");
    for (char& c : *probe) c = char(std::tolower(static_cast<unsigned char>(c)));
    gchar** split = nullptr;
    if (!cmd || probe->find("thunderbird") == std::string::npos ||
        !g_shell_parse_argv(cmd, nullptr, &split, nullptr)) {
        g_object_unref(handler);
        return false;
    }
    for (gchar** w = split; *w; ++w)
        if ((*w)[0] != '%' && std::strncmp(*w, "@@", 2) != 0) words->push_back(*w);
    g_strfreev(split);
    g_object_unref(handler);
    return !words->empty();
}

bool via_thunderbird(const std::string& to, const std::string& subject, const std::string& body,
                     const std::vector<std::string>& attachments) {
    if (in_sandbox()) return false;
    std::vector<std::string> words;
    std::string probe;
    if (!mail_client_words(&words, &probe)) return false;

    // A sandboxed client sees only some of the host's folders: the
    // download folder is one of them.
    const bool sandboxed = words[0].rfind("/snap/", 0) == 0 || probe.find("flatpak") != std::string::npos;
    std::string dir;
    std::vector<std::string> files;
    if (sandboxed) {
        const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
        dir = downloads ? downloads : std::string(g_get_home_dir()) + "/Downloads";
        dir += "/" + std::string(detail::app().name) + " crash report";
        g_mkdir_with_parents(dir.c_str(), 0700);
        for (const auto& a : attachments) {
            const std::string copy = dir + "/" + a.substr(a.rfind('/') + 1);
            if (detail::file_copy(a, copy)) files.push_back(copy);
        }
    } else {
        files = attachments;
    }

    std::string folder = dir;
    if (folder.empty() && !attachments.empty()) {
        const size_t slash = attachments[0].rfind('/');
        if (slash != std::string::npos) folder = attachments[0].substr(0, slash);
    }
    if (folder.empty()) folder = g_get_tmp_dir();
    const std::string msg = folder + "/mail-body.txt";
    // The report's text, private to the user like the report itself, and
    // made anew: the folder may be the shared temporary one.
    const bool written = detail::file_replace(msg, [&](int fd) {
        for (size_t done = 0; done < body.size();) {
            const ssize_t w = ::write(fd, body.data() + done, body.size() - done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            done += size_t(w);
        }
        return true;
    });
    if (!written) return false;

    std::string att;
    for (const auto& p : files) {
        gchar* uri = g_filename_to_uri(p.c_str(), nullptr, nullptr);
        if (!uri) continue;
        if (!att.empty()) att += ",";
        att += uri;
        g_free(uri);
    }
    std::string spec = "to='" + to + "',subject='" + subject + "',message='" + msg + "'";
    if (!att.empty()) spec += ",attachment='" + att + "'";
    words.push_back("-compose");
    words.push_back(spec);

    std::vector<char*> argv = c_argv(words);
    GError* err = nullptr;
    const bool started = g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                       nullptr, nullptr, &err);
    std::string text = "Thunderbird -compose";
    if (sandboxed) text += " (files copied to " + dir + ")";
    if (!started) text += ": " + error_text(err);
    detail::log(started ? "INFO" : "WARN", text);
    if (err) g_error_free(err);
    return started;
}

struct PortalWait {
    GMainLoop* loop;
    unsigned response = kNoAnswer;
};

void on_response(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                 GVariant* parameters, gpointer data) {
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ua{sv})"))) return;
    auto* wait = static_cast<PortalWait*>(data);
    guint32 response = 0;
    GVariant* results = nullptr;
    g_variant_get(parameters, "(u@a{sv})", &response, &results);
    wait->response = response;
    g_variant_unref(results);
    g_main_loop_quit(wait->loop);
}

gboolean on_timeout(gpointer data) {
    g_main_loop_quit(static_cast<PortalWait*>(data)->loop);
    return G_SOURCE_REMOVE;
}

// The Email interface's version: 3 takes a list of addresses. 0 when the
// portal does not say.
unsigned portal_version(GDBusConnection* bus) {
    GVariant* reply = g_dbus_connection_call_sync(
        bus, kPortal, kPortalPath, "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", "org.freedesktop.portal.Email", "version"), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, nullptr);
    if (!reply) return 0;
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    const unsigned version =
        g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32) ? g_variant_get_uint32(value) : 0;
    g_variant_unref(value);
    g_variant_unref(reply);
    return version;
}

// Asks for the mail and waits for the portal's answer; true for answer 0.
bool portal_compose(GDBusConnection* bus, GMainContext* ctx, const std::string& to,
                    const std::string& subject, const std::string& body,
                    const std::vector<std::string>& attachments) {
    // The portal names the request after the caller: ":1.42" -> "1_42".
    const char* unique = g_dbus_connection_get_unique_name(bus);
    std::string sender = unique && *unique ? unique + 1 : "";
    std::replace(sender.begin(), sender.end(), '.', '_');
    const std::string token = "ovcrash" + std::to_string(::getpid());
    const std::string request = "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;

    PortalWait wait{g_main_loop_new(ctx, FALSE)};
    // Before the call: the answer may come before the call returns.
    const guint subscription = g_dbus_connection_signal_subscribe(
        bus, kPortal, "org.freedesktop.portal.Request", "Response", request.c_str(), nullptr,
        G_DBUS_SIGNAL_FLAGS_NO_MATCH_RULE, on_response, &wait, nullptr);

    // The portal reads the files through descriptors: a sandboxed client
    // could not open the paths.
    GUnixFDList* fds = g_unix_fd_list_new();
    GVariantBuilder handles;
    g_variant_builder_init(&handles, G_VARIANT_TYPE("ah"));
    for (const auto& a : attachments) {
        const int fd = ::open(a.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        const int index = g_unix_fd_list_append(fds, fd, nullptr);
        ::close(fd);
        if (index >= 0) g_variant_builder_add(&handles, "h", index);
    }
    const unsigned version = portal_version(bus);
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    if (version > 2) {
        const char* addresses[] = {to.c_str(), nullptr};
        g_variant_builder_add(&options, "{sv}", "addresses", g_variant_new_strv(addresses, 1));
    } else {
        g_variant_builder_add(&options, "{sv}", "address", g_variant_new_string(to.c_str()));
    }
    g_variant_builder_add(&options, "{sv}", "subject", g_variant_new_string(subject.c_str()));
    g_variant_builder_add(&options, "{sv}", "body", g_variant_new_string(body.c_str()));
    g_variant_builder_add(&options, "{sv}", "attachment_fds", g_variant_builder_end(&handles));

    GError* err = nullptr;
    GVariant* reply = g_dbus_connection_call_with_unix_fd_list_sync(
        bus, kPortal, kPortalPath, "org.freedesktop.portal.Email", "ComposeEmail",
        g_variant_new("(sa{sv})", "", &options), G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE,
        10000, fds, nullptr, nullptr, &err);
    g_object_unref(fds);
    bool composed = false;
    if (!reply) {
        detail::log("WARN", "Mail portal: " + error_text(err));
        g_error_free(err);
    } else {
        g_variant_unref(reply);
        GSource* timeout = g_timeout_source_new_seconds(kAnswerWaitSeconds);
        g_source_set_callback(timeout, on_timeout, &wait, nullptr);
        g_source_attach(timeout, ctx);
        g_main_loop_run(wait.loop);
        g_source_destroy(timeout);
        g_source_unref(timeout);
        const std::string answer = wait.response == kNoAnswer
                                       ? "none (" + std::to_string(kAnswerWaitSeconds) + " s)"
                                       : std::to_string(wait.response);
        composed = wait.response == 0;
        detail::log(composed ? "INFO" : "WARN",
                    "Mail portal v" + std::to_string(version) + ": response " + answer);
    }
    g_dbus_connection_signal_unsubscribe(bus, subscription);
    g_main_loop_unref(wait.loop);
    return composed;
}

bool via_portal(const std::string& to, const std::string& subject, const std::string& body,
                const std::vector<std::string>& attachments) {
    // A context of this thread's own: the answer is dispatched here, never
    // by the application's main loop.
    GMainContext* ctx = g_main_context_new();
    g_main_context_push_thread_default(ctx);
    bool composed = false;
    GError* err = nullptr;
    if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &err)) {
        composed = portal_compose(bus, ctx, to, subject, body, attachments);
        g_object_unref(bus);
    } else {
        detail::log("WARN", "Mail portal: no session bus (" + error_text(err) + ")");
        g_error_free(err);
    }
    g_main_context_pop_thread_default(ctx);
    g_main_context_unref(ctx);
    return composed;
}

bool via_xdg_email(const std::string& to, const std::string& subject, const std::string& body,
                   const std::vector<std::string>& attachments) {
    if (in_sandbox()) return false;
    std::vector<std::string> words = {"xdg-email", "--utf8", "--subject", subject, "--body", body};
    for (const auto& a : attachments) {
        words.push_back("--attach");
        words.push_back(a);
    }
    words.push_back(to);
    // Built before the fork; the child leaves by _exit (see open_uri).
    std::vector<char*> argv = c_argv(words);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited < 0) return false;
    const bool exited = WIFEXITED(status);
    const int code = exited ? WEXITSTATUS(status) : -1;
    detail::log(exited && code == 0 ? "INFO" : "WARN", "xdg-email: exit " + std::to_string(code));
    return exited && code == 0;
}

}  // namespace

namespace detail {

bool compose_with_attachments(const std::string& to, const std::string& subject,
                              const std::string& body, const std::vector<std::string>& attachments) {
    return via_thunderbird(to, subject, body, attachments) ||
           via_portal(to, subject, body, attachments) ||
           via_xdg_email(to, subject, body, attachments);
}

}  // namespace detail

}  // namespace ovcrash
