/*
 * Builds the agent's settings from a configuration file and the command line. ParseOptions first
 * collects the options into a key/value map, then reads the configuration file (the one given with
 * --config, or the default one when it exists), then applies the collected options over it. The
 * file's keys and the collected options both go through Apply, so both are validated the same way
 * and an option overrides the same key from the file. After that, checks that span several fields
 * are made. Help returns the usage text.
 */
#include "agent_options.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <map>

#include "bus/home_assistant.h"
#include "bus/payloads.h"
#include "bus/venue_client.h"
#include "params/ui_text.h"

namespace halvo::agent {

namespace {

// The settings of the file and of the command line share their names.
const char* const kKeys[] = {"broker",        "venue", "room",      "user",   "password-file",
                             "device-socket", "demo",  "keepalive", "cafile", "home-assistant"};

// Linear search over the ten names in kKeys; ReadConfig and ParseOptions both use it to filter
// keys before they reach Apply.
bool KnownKey(const std::string& key) {
  for (const char* k : kKeys) {
    if (key == k) return true;
  }
  return false;
}

// Validates one value and stores it in o. Returns an empty string on success or a one-line
// message; a key not handled here is ignored and also returns empty, so callers pass only names
// KnownKey accepts.
std::string Apply(AgentOptions& o, const std::string& key, const std::string& value) {
  if (key == "broker") {
    QString error;
    // Host, port and TLS all come from the one URL, so a later broker value replaces all three
    // together.
    const std::optional<bus::BrokerAddress> broker =
        bus::ParseBrokerUrl(QString::fromStdString(value), error);
    if (!broker) return error.toStdString();
    o.host = broker->host;
    o.port = broker->port;
    o.tls = broker->tls;
  } else if (key == "cafile") {
    o.caFile = QString::fromStdString(value);
  } else if (key == "venue" || key == "room") {
    if (!bus::ValidLevelName(value)) {
      return FillText(UiText("halvo-agent", "%1 is a name without '/', '+' or '#'"), {key});
    }
    (key == "venue" ? o.venue : o.room) = value;
  } else if (key == "user") {
    o.user = QString::fromStdString(value);
  } else if (key == "password-file") {
    o.passwordFile = QString::fromStdString(value);
  } else if (key == "device-socket") {
    o.deviceSocket = QString::fromStdString(value);
  } else if (key == "keepalive") {
    bool ok = false;
    const int seconds = QString::fromStdString(value).toInt(&ok);
    // toInt fails on text such as "30s", and "5" parses but is below kMinKeepAlive, so both give
    // the same range message.
    if (!ok || seconds < kMinKeepAlive || seconds > kMaxKeepAlive) {
      return FillText(UiText("halvo-agent", "keepalive is %1..%2 seconds"),
                      {std::to_string(kMinKeepAlive), std::to_string(kMaxKeepAlive)});
    }
    o.keepAliveSeconds = seconds;
  } else if (key == "home-assistant") {
    // On, off, or on under a prefix of the installer's.
    if (value == "false" || value == "0" || value == "off" || value == "no") {
      o.homeAssistantPrefix.clear();
    } else if (value == "true" || value == "1" || value == "on" || value == "yes") {
      o.homeAssistantPrefix = bus::kDefaultDiscoveryPrefix;
    } else if (!bus::ValidDiscoveryPrefix(value)) {
      return "home-assistant is true, false or a discovery prefix (topic levels without '+', "
             "'#' or empty levels)";
    } else {
      o.homeAssistantPrefix = value;
    }
  } else if (key == "demo") {
    // Accepts fewer words than home-assistant: "on", "yes", "off" and "no" are refused here.
    if (value != "true" && value != "false" && value != "1" && value != "0") {
      return UiText("halvo-agent", "demo is true or false");
    }
    o.demo = value == "true" || value == "1";
  }
  return {};
}

// Applies every key of the INI file at path to o and returns the first error, or an empty string.
std::string ReadConfig(const QString& path, AgentOptions& o) {
  // A directory fails isFile, so it gets the same "cannot be read" message as a missing file.
  if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) {
    return FillText(UiText("halvo-agent", "the configuration %1 cannot be read"),
                    {path.toStdString()});
  }
  QSettings file(path, QSettings::IniFormat);
  // A file that does not parse as INI is refused before any of its keys are applied.
  if (file.status() != QSettings::NoError) {
    return FillText(UiText("halvo-agent", "the configuration %1 is not KEY = VALUE lines"),
                    {path.toStdString()});
  }
  // Keys under an INI [section] come back from QSettings as "section/key", so they never match
  // kKeys and are refused as unknown.
  for (const QString& key : file.allKeys()) {
    const std::string name = key.toStdString();
    if (!KnownKey(name)) {
      // An unknown key such as "password" gets a message pointing to password-file;
      // "password-file" itself is known and never reaches this test.
      if (name.find("password") != std::string::npos) {
        return FillText(UiText("halvo-agent",
                               "the configuration %1 holds a password: give it in password-file"),
                        {path.toStdString()});
      }
      return FillText(UiText("halvo-agent", "the configuration %1 has an unknown key '%2'"),
                      {path.toStdString(), name});
    }
    const QVariant v = file.value(key);
    // QSettings splits an unquoted value at commas into a string list; rejoining it with ',' gives
    // Apply one string again.
    const std::string value = v.typeId() == QMetaType::QStringList
                                  ? v.toStringList().join(QLatin1Char(',')).toStdString()
                                  : v.toString().toStdString();
    // The first bad key stops the read; its message is prefixed with the file's path.
    if (const std::string error = Apply(o, name, value); !error.empty()) {
      return path.toStdString() + ": " + error;
    }
  }
  return {};
}

}  // namespace

// The usage text under its own translation context; the exit statuses listed are the ones main
// returns.
std::string Help() {
  return UiText(
      "halvo-agent help",
      "Usage: halvo-agent [OPTIONS]\n"
      "Put one room's processor on the venue's MQTT broker: its status and settings are\n"
      "published under halvo/v1/VENUE/ROOM/, and set requests on the bus change them as\n"
      "halvo-ctl set does. Runs until SIGTERM or Ctrl+C; reconnects to the broker and finds\n"
      "the processor again by itself.\n"
      "\n"
      "Options (each also a KEY = VALUE line of the configuration file, without the --):\n"
      "  --config FILE         read the settings from FILE (default /etc/halvo/agent.conf,\n"
      "                        when it exists); options given beside it win\n"
      "  --broker URL          the broker, mqtt://HOST[:PORT] (default port 1883), or\n"
      "                        mqtts://HOST[:PORT] for TLS (default port 8883)\n"
      "  --cafile FILE         the CA certificate (PEM) that signed the broker's, for\n"
      "                        mqtts:// (default: the system's CA store)\n"
      "  --venue NAME          the venue's name, one topic level (default: default)\n"
      "  --room NAME           the room's name, one topic level\n"
      "  --user NAME           the broker account\n"
      "  --password-file FILE  the account's password, the first line of FILE (never on the\n"
      "                        command line)\n"
      "  --keepalive SECONDS   the broker publishes the room offline within one and a half\n"
      "                        of these when it hears nothing from the agent (10..600,\n"
      "                        default 10)\n"
      "  --device-socket PATH  talk to the processor (or halvo-sim) over the report socket\n"
      "                        PATH (default: the processor on USB)\n"
      "  --demo                use the built-in virtual processor\n"
      "  --home-assistant[=PREFIX]\n"
      "                        publish Home Assistant discovery documents for the room's\n"
      "                        levels, mutes, scene and memory mode under PREFIX (default\n"
      "                        homeassistant); in the file: home-assistant = true, false\n"
      "                        or the prefix\n"
      "  -h, --help            show this help\n"
      "  --version             show the version\n"
      "\n"
      "Exit status:\n"
      "  0  stopped by a signal\n"
      "  2  bad usage, a configuration or password file that cannot be used\n");
}

// Returns options only on success; on any failure, options stays empty and error holds the message
// plus a hint line.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  // parsed.options is set only on the success paths, so a failure leaves it empty and main treats
  // it as bad usage.
  auto fail = [&](std::string error) {
    parsed.error = std::move(error) + "\n" + UiText("halvo-agent", "Try 'halvo-agent --help'.");
    return parsed;
  };
  // Options are collected here rather than applied at once so they can be applied after the file;
  // a repeated option overwrites the earlier one, and the map applies them in key order, not in
  // the order given.
  std::map<std::string, std::string> given;
  QString config;
  bool configGiven = false;
  AgentOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only "--" options are split at their first '=', e.g. "--room=hall" gives name "--room" and
    // value "hall".
    if (name.starts_with("--") && name.find('=') != std::string::npos) {
      inlineValue = name.substr(name.find('=') + 1);
      name = name.substr(0, name.find('='));
    }
    // Takes the inline value if there is one, else consumes the next argument by advancing i,
    // whatever it looks like; at the end of args it gives nullopt.
    auto value = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    // Help and version only set flags: the loop goes on, so an unknown option later on the line
    // still fails.
    if (name == "-h" || name == "--help") {
      o.help = true;
    } else if (name == "--version") {
      o.version = true;
    } else if (name == "--demo") {
      // Stored as the same text a file would hold, so Apply treats "--demo" exactly like "demo =
      // true".
      given["demo"] = "true";
    } else if (name == "--home-assistant") {
      // The prefix only after '=': a following argument is never taken for it.
      given["home-assistant"] = inlineValue ? *inlineValue : "true";
    } else if (name == "--config") {
      const auto v = value();
      if (!v || v->empty()) return fail(UiText("halvo-agent", "--config needs a file"));
      config = QString::fromStdString(*v);
      configGiven = true;
    } else if (name.starts_with("--") && KnownKey(name.substr(2)) && name != "--demo") {
      const auto v = value();
      if (!v || v->empty())
        return fail(FillText(UiText("halvo-agent", "%1 needs a value"), {name}));
      given[name.substr(2)] = *v;
    } else if (name.starts_with("--pass") || name.starts_with("-p")) {
      // Never echoed: it may hold the password itself.
      return fail(UiText("halvo-agent",
                         "passwords are never taken from the command line (every user can read "
                         "it); give --password-file FILE"));
    } else {
      return fail(
          UiText("halvo-agent", "unknown option or argument (not shown: it may be a password)"));
    }
  }
  // Returned before the configuration is read, so a broken or unreadable file does not block
  // --help or --version.
  if (o.help || o.version) {
    parsed.options = o;
    return parsed;
  }
  // The default file is used only when it exists; an explicit --config file that is missing fails
  // in ReadConfig.
  if (!configGiven && QFileInfo::exists(QString::fromLatin1(kDefaultConfig))) {
    config = QString::fromLatin1(kDefaultConfig);
    configGiven = true;
  }
  if (configGiven) {
    if (const std::string error = ReadConfig(config, o); !error.empty()) return fail(error);
  }
  // Applied after the file, so e.g. "room = a" in the file and "--room b" give room "b".
  for (const auto& [key, value] : given) {
    if (const std::string error = Apply(o, key, value); !error.empty()) return fail(error);
  }
  // These checks run after both sources are merged, so a value may come from either one.
  if (o.host.isEmpty())
    return fail(UiText("halvo-agent", "no broker given (--broker mqtt://HOST:PORT)"));
  if (o.room.empty()) return fail(UiText("halvo-agent", "the room needs a name (--room NAME)"));
  if (!o.caFile.isEmpty() && !o.tls)
    return fail(UiText("halvo-agent", "cafile goes with an mqtts:// broker"));
  if (!o.passwordFile.isEmpty() && o.user.isEmpty()) {
    return fail(UiText("halvo-agent", "a password file without a user name"));
  }
  parsed.options = o;
  return parsed;
}

}  // namespace halvo::agent
