/*
 * Parses halvo-ctl's command line into Arguments and builds its help text. Commands maps each
 * command name to an untranslated synopsis and a description marked for translation. ProgramHelp
 * and CommandHelp assemble the help from that map plus the common and bus option texts,
 * translating through Help when the text is printed. ParseArguments walks the arguments once:
 * options set fields, the first plain word becomes the command, and the other plain words become
 * operands. It then checks the command, its operand count and the bus/USB option combinations.
 * ShownArgument masks long digit runs in anything echoed back, because a password may have been
 * typed by mistake.
 */
#include "ctl_arguments.h"

#include <fcntl.h>

#include <QCoreApplication>
#include <cctype>
#include <map>

#include "params/number_reader.h"

namespace halvo::ctl {

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction; it is translated when Help is called. Both
// ProgramHelp and CommandHelp append it.
const char* kCommon = QT_TRANSLATE_NOOP(
    "halvo-ctl help",
    "Options of every command:\n"
    "  --device-socket PATH  talk to the processor (or halvo-sim) over the report socket PATH;\n"
    "                        several paths separated by ':' are searched in order\n"
    "                        (default: HALVO_DEVICE_SOCKET, else the processor on USB)\n"
    "  --demo                use the built-in virtual processor\n"
    "  --timeout SECONDS     how long to wait for the processor to appear, answer and be\n"
    "                        read (default 10); a command started before it is there waits\n"
    "                        for it (none in time exits 3; one that answers but is not read\n"
    "                        in time exits 4, with the read cut off there)\n"
    "  --trace FILE          write the connection log to FILE as it happens (password digits\n"
    "                        are never written; a FILE that cannot be written exits 2)\n"
    "  -h, --help            show the help of the program or of a command\n"
    "  --version             show the version\n"
    "\n"
    "Exit status:\n"
    "  0  done\n"
    "  1  the processor refused (its refusal is printed), or a check failed\n"
    "  2  bad usage or bad input\n"
    "  3  no processor found, or no access to it\n"
    "  4  the link was lost mid-way\n");

// Appended after kCommon to both the program help and each command's help.
const char* kBusOptions = QT_TRANSLATE_NOOP(
    "halvo-ctl help",
    "\n"
    "Options to reach a room's processor through the venue's MQTT broker and the room's\n"
    "halvo-agent instead of USB (get, set, scene, recall, store, pull, push, status; list\n"
    "needs no processor; monitor, --slot and --raw are USB only):\n"
    "  --bus URL             the broker, mqtt://HOST[:PORT] or mqtts://HOST[:PORT] for TLS\n"
    "                        (default ports 1883 and 8883)\n"
    "  --room NAME           the room, as its agent names it\n"
    "  --venue NAME          the venue (default: default)\n"
    "  --user NAME           the broker account\n"
    "  --password-file FILE  the account's password, the first line of FILE (never on the\n"
    "                        command line)\n"
    "  --cafile FILE         the CA certificate that signed the broker's (mqtts://; default:\n"
    "                        the system's CA store)\n"
    "  --timeout SECONDS     how long to wait for the room's answer (default 10; pull and\n"
    "                        push wait at least 120)\n"
    "The commands print and exit as over USB; the processor's installer password is asked\n"
    "or read from --password-fd as over USB and travels inside the request. Besides:\n"
    "  3  the broker cannot be reached, or the room's processor is not there\n"
    "  4  no answer from the room in time (the request may have been carried out)\n"
    "  5  the broker refused the login, or its TLS certificate is not trusted\n"
    "  6  the room is offline (its agent is not running) or was never seen on the broker\n");

// The synopsis is printed as is; the text goes through Help and so through translation.
struct CommandText {
  const char* synopsis;
  const char* text;
};

// Built once on first use. Its keys are the valid commands, and std::map keeps them sorted, so
// ProgramHelp lists get, list, monitor, pull, push, recall, scene, set, status, store in that
// order.
const std::map<std::string, CommandText>& Commands() {
  static const std::map<std::string, CommandText> commands = {
      {"status",
       {"status [--json]",
        QT_TRANSLATE_NOOP(
            "halvo-ctl help",
            "Whether the processor is found (and if not, why: none, or no access rights, with the\n"
            "fix), its identification, variant (full or reduced), current scene and memory mode.\n"
            "  --json                one JSON object on stdout\n")}},
      {"pull",
       {"pull FILE",
        QT_TRANSLATE_NOOP(
            "halvo-ctl help",
            "Read every setting of the processor, as the editor does after connecting, and save\n"
            "them as a preset file (written atomically: an interrupted save leaves FILE intact).\n"
            "A FILE whose folder does not exist or may not be written exits 2 at once.\n")}},
      {"push",
       {"push FILE",
        QT_TRANSLATE_NOOP(
            "halvo-ctl help",
            "Open a preset file into the processor's current memory mode as the editor's\n"
            "\"Preset Open...\" does: the file is checked (a wrong size is refused), written, and "
            "the\n"
            "processor read back. The read-back is compared with the file; the addresses that\n"
            "differ are listed and the exit status is 1, as when the processor refuses blocks. An\n"
            "interrupted push says how far it got and exits 4; pushing again repairs the "
            "processor.\n")}},
      {"get",
       {"get NAME|ADDRESS [--slot S] [--raw]",
        QT_TRANSLATE_NOOP(
            "halvo-ctl help",
            "Print a parameter's value in the unit the editor shows (Hz, dB, Q, ms, %, ratio,\n"
            "steps; a drop-down's item). NAME is as 'list' prints it, e.g. music.EQ3.gain or "
            "main.left-volume; an\n"
            "ADDRESS is a number (1028, 0x404), with .freq, .gain or .q for a band (2.gain); an\n"
            "address that no page block holds is no parameter and exits 2 at once.\n"
            "  --slot S              scene slot: 0 SING, 1 DISCO (default: the processor's scene)\n"
            "  --raw                 print the record's fields instead\n")}},
      {"set",
       {"set NAME|ADDRESS VALUE [--slot S] [--password-fd N]",
        QT_TRANSLATE_NOOP(
            "halvo-ctl help",
            "Set a parameter as an edit in the editor does: the value in its unit is converted "
            "and\n"
            "clamped, written into the settings and sent to the processor. Prints the value set.\n"
            "A drop-down or option group takes one of its items by name, or its position from 0.\n"
            "The value is checked before the processor is looked for (bad input exits 2 at once).\n"
            "A write the processor refuses prints its refusal and exits 1.\n"
            "common.authority and common.front-panel-lock need the installer password of their\n"
            "kind, which is asked at the terminal without echo (before connecting) or read from\n"
            "descriptor N; it is never taken from the command line. common.scene is refused, as\n"
            "'scene' is, while the processor chooses the scene itself; it takes sing or disco.\n"
            "  --slot S              scene slot: 0 SING, 1 DISCO (default: the processor's scene)\n"
            "  --password-fd N       read the password from the first line of file descriptor N,\n"
            "                        an open one (a terminal is asked with the echo off)\n")}},
      {"list",
       {"list [PAGE] [--json]",
        QT_TRANSLATE_NOOP(
            "halvo-ctl help",
            "The names, addresses, units and ranges that get and set accept; PAGE is one of "
            "music,\n"
            "mic1, mic2, effect, main, aux, centre, sub, rec-left, rec-right, common.\n"
            "  --json                one JSON array on stdout: name, address, unit, range,\n"
            "                        perScene (true when SING and DISCO each hold their own\n"
            "                        value), password, and choices for a drop-down\n")}},
      {"recall",
       {"recall N",
        QT_TRANSLATE_NOOP(
            "halvo-ctl help",
            "Recall memory mode N: 0 POP, 1 PRO, 2 STE, 3..9 the user presets P01..P07 (the names\n"
            "are accepted too). status and the connection log number the modes so; a processor\n"
            "in its eleventh mode, which only it selects, shows as mode 10.\n")}},
      {"store",
       {"store N",
        QT_TRANSLATE_NOOP(
            "halvo-ctl help",
            "Store the settings in use into user preset N (3..9, or P01..P07). Refused, with exit\n"
            "status 1, while the processor's system authority forbids saving presets (enable it\n"
            "with 'set common.authority 1' and the authority password).\n")}},
      {"scene",
       {"scene sing|disco",
        QT_TRANSLATE_NOOP(
            "halvo-ctl help",
            "Switch the processor's scene. Refused while the processor chooses the scene itself\n"
            "(common.auto-scene is 1).\n")}},
      {"monitor",
       {"monitor [--poll SECONDS] [--json]",
        QT_TRANSLATE_NOOP(
            "halvo-ctl help",
            "Print one line per event until interrupted (Ctrl+C or SIGTERM end it cleanly): "
            "found,\n"
            "online with the identification, offline, time-outs, access denied.\n"
            "  --poll SECONDS        also read the memory mode at this interval and print changes\n"
            "  --json                JSON lines\n")}},
  };
  return commands;
}

// The help in the language shown; the synopses are the command line itself and stay.
std::string Help(const char* text) {
  // Uses the same context the QT_TRANSLATE_NOOP marks use, so the lookup finds the extracted
  // strings; without a loaded translation, Qt returns the text unchanged.
  return QCoreApplication::translate("halvo-ctl help", text).toStdString();
}

// Returns nullopt when ReadInteger rejects the text or its range; the callers turn that into their
// own message.
std::optional<int> ParseNumber(const std::string& text, int low, int high) {
  return ReadInteger(text, low, high);
}

}  // namespace

// Copies text but replaces each run of four or more digits with "...": "-x12345" becomes "-x...",
// while "eq12b" keeps its "12".
std::string ShownArgument(const std::string& text) {
  std::string shown;
  std::size_t i = 0;
  while (i < text.size()) {
    // Measures the digit run starting at i; end == i means text[i] is not a digit.
    std::size_t end = i;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end - i >= 4) {
      shown += "...";
      i = end;
    } else if (end > i) {
      shown.append(text, i, end - i);
      i = end;
    } else {
      // A non-digit is copied one character at a time.
      shown += text[i++];
    }
  }
  return shown;
}

// The translated header, one synopsis line per command in map order, then the common and bus
// option texts.
std::string ProgramHelp() {
  std::string text = Help(QT_TRANSLATE_NOOP(
      "halvo-ctl help",
      "Usage: halvo-ctl COMMAND [ARGUMENTS] [OPTIONS]\n"
      "Control the Halvo processor from a terminal or a script, without a display.\n"
      "Results go to stdout, messages to stderr.\n"
      "\n"
      "Commands:\n"));
  for (const auto& [name, command] : Commands()) {
    text += "  " + std::string(command.synopsis) + "\n";
  }
  text += Help(
      QT_TRANSLATE_NOOP("halvo-ctl help", "\n'halvo-ctl COMMAND --help' describes a command.\n\n"));
  return text + Help(kCommon) + Help(kBusOptions);
}

// Returns an empty string for a command not in Commands, which a caller can test.
std::string CommandHelp(const std::string& command) {
  const auto it = Commands().find(command);
  if (it == Commands().end()) return {};
  return Help(QT_TRANSLATE_NOOP("halvo-ctl help", "Usage: halvo-ctl ")) +
         std::string(it->second.synopsis) + "\n" + Help(it->second.text) + "\n" + Help(kCommon) +
         Help(kBusOptions);
}

// Returns arguments only on success; a failure leaves them empty and sets error.
ParsedArguments ParseArguments(const std::vector<std::string>& args) {
  ParsedArguments parsed;
  Arguments a;
  auto fail = [&](std::string error) {
    parsed.error = std::move(error) + "\nTry 'halvo-ctl --help'.";
    return parsed;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string name = arg;
    std::optional<std::string> inlineValue;
    // Split at the first '=': "--room=a=b" gives name "--room" and value "a=b".
    if (arg.starts_with("--") && arg.find('=') != std::string::npos) {
      name = arg.substr(0, arg.find('='));
      inlineValue = arg.substr(arg.find('=') + 1);
    }
    // Same scheme as the agent: the inline value, else the next argument consumed by advancing i,
    // else nullopt.
    auto value = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    // Never echoed: it may hold the password itself (-p583920, -P583920, --Password=583920,
    // --pass ...).
    std::string lower = name;
    // Lowercased so "-P…", "--PASS…" and "--Password=…" are caught too. Arguments consumed by
    // value() as option values never reach this test.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Runs before any option is matched; only the two exact names are let through, so
    // "--Password-fd" is refused as well.
    if ((lower.starts_with("-p") && !lower.starts_with("--")) ||
        (lower.starts_with("--pass") && name != "--password-fd" && name != "--password-file")) {
      return fail(
          "passwords are never taken from the command line (every user can read it); give "
          "--password-fd N or type it when asked");
    }
    if (name == "-h" || name == "--help") {
      a.help = true;
    } else if (name == "--version") {
      a.version = true;
    } else if (name == "--demo") {
      a.demo = true;
    } else if (name == "--json") {
      a.json = true;
    } else if (name == "--raw") {
      a.raw = true;
    } else if (name == "--device-socket") {
      const auto v = value();
      if (!v || v->empty()) return fail("--device-socket needs a path");
      a.deviceSocket = *v;
    } else if (name == "--trace") {
      const auto v = value();
      if (!v || v->empty()) return fail("--trace needs a file");
      a.traceFile = *v;
    } else if (name == "--bus" || name == "--room" || name == "--venue" || name == "--user" ||
               name == "--password-file" || name == "--cafile") {
      const auto v = value();
      if (!v || v->empty()) return fail(name + " needs a value");
      // Selects the field to fill, so the six options share one empty-value check.
      std::string& field = name == "--bus"             ? a.bus
                           : name == "--room"          ? a.room
                           : name == "--venue"         ? a.venue
                           : name == "--user"          ? a.user
                           : name == "--password-file" ? a.passwordFile
                                                       : a.caFile;
      field = *v;
    } else if (name == "--timeout") {
      const auto v = value();
      // A missing value and a bad number give the same message.
      const auto n = v ? ParseNumber(*v, 1, 3600) : std::nullopt;
      if (!n) return fail("--timeout takes whole seconds, 1 to 3600");
      a.timeoutSeconds = *n;
    } else if (name == "--slot") {
      const auto v = value();
      const auto n = v ? ParseNumber(*v, 0, 1) : std::nullopt;
      if (!n) return fail("--slot is 0 (SING) or 1 (DISCO)");
      a.slot = n;
    } else if (name == "--poll") {
      const auto v = value();
      const auto n = v ? ParseNumber(*v, 1, 86400) : std::nullopt;
      if (!n) return fail("--poll takes whole seconds, 1 to 86400");
      a.pollSeconds = n;
    } else if (name == "--password-fd") {
      const auto v = value();
      const auto n = v ? ParseNumber(*v, 0, 1 << 20) : std::nullopt;
      // Told without the number: a password given here by mistake is not shown on the screen.
      if (!n || ::fcntl(*n, F_GETFD) < 0) {
        return fail(
            "--password-fd takes the number of an open file descriptor (the number given is "
            "not one, and is not shown: it may be the password itself)");
      }
      a.passwordFd = n;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A negative number is a value (set music.EQ3.gain -3.5), anything else an option.
      const bool number = std::isdigit(static_cast<unsigned char>(arg[1])) || arg[1] == '.';
      // Shown through ShownArgument and without any inline value, so "--foo=…" appears only as
      // "--foo".
      if (!number) return fail("unknown option '" + ShownArgument(name) + "'");
      a.operands.push_back(arg);
    } else if (a.command.empty()) {
      a.command = arg;
    } else {
      a.operands.push_back(arg);
    }
  }
  // Help and version skip the command checks; a command given alongside them is still returned,
  // e.g. "get --help" keeps command "get".
  if (a.help || a.version) {
    parsed.arguments = a;
    return parsed;
  }
  if (a.command.empty()) return fail("no command given");
  // Echoed through ShownArgument, because a mistyped password could stand in the command's place.
  if (!Commands().contains(a.command))
    return fail("unknown command '" + ShownArgument(a.command) + "'");
  // Inclusive least and most operand counts. It has the same ten keys as Commands, so at() always
  // finds the command that passed the check above.
  static const std::map<std::string, std::pair<std::size_t, std::size_t>> kOperands = {
      {"status", {0, 0}}, {"pull", {1, 1}},   {"push", {1, 1}},   {"get", {1, 1}},
      {"set", {2, 2}},    {"list", {0, 1}},   {"recall", {1, 1}}, {"store", {1, 1}},
      {"scene", {1, 1}},  {"monitor", {0, 0}}};
  const auto [least, most] = kOperands.at(a.command);
  // E.g. "set music.EQ3.gain" has 1 operand where 2 are needed, and fails with set's synopsis.
  if (a.operands.size() < least || a.operands.size() > most) {
    return fail("wrong number of arguments for '" + a.command + "'; usage: halvo-ctl " +
                Commands().at(a.command).synopsis);
  }
  if (a.bus.empty()) {
    // --venue is not in this check, so it is accepted without --bus.
    if (!a.room.empty() || !a.user.empty() || !a.passwordFile.empty() || !a.caFile.empty()) {
      return fail("--room, --user, --password-file and --cafile go with --bus URL");
    }
  } else {
    // list is exempt because it needs no processor, so --bus alone is accepted for it.
    if (a.room.empty() && a.command != "list") return fail("--bus needs --room NAME");
    if (a.demo || !a.deviceSocket.empty() || !a.traceFile.empty()) {
      return fail(
          "--bus reaches the room's processor through its agent: no --demo, "
          "--device-socket or --trace with it");
    }
    // a.slot counts as given even when it is 0, because the optional is engaged.
    if (a.command == "monitor" || a.slot || a.raw) {
      return fail("monitor, --slot and --raw work over USB only");
    }
    if (!a.passwordFile.empty() && a.user.empty()) {
      return fail("--password-file goes with --user NAME");
    }
  }
  parsed.arguments = a;
  return parsed;
}

}  // namespace halvo::ctl
