#include "forms/form_table.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace halvo {

namespace {

struct Token {
  QString key;  // empty for a bare word
  QString value;
  bool quoted = false;
};

struct Entry {
  int line = 0;
  QString text;
};

// Joins continuation lines (leading blank) to their entry and drops comments and blank lines.
// Comments are cut outside quotes only, so "#" may appear in a quoted label.
QString StripComment(const QString& line) {
  bool inQuote = false;
  for (int i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == u'\\' && inQuote) {
      ++i;
    } else if (c == u'"') {
      inQuote = !inQuote;
    } else if (c == u'#' && !inQuote) {
      return line.left(i);
    }
  }
  return line;
}

std::vector<Entry> SplitEntries(QStringView text, QString* error) {
  std::vector<Entry> entries;
  int lineNo = 0;
  for (QStringView raw : text.split(u'\n')) {
    ++lineNo;
    QString line = StripComment(raw.toString());
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    const bool continuation = line[0] == u' ' || line[0] == u'\t';
    if (continuation) {
      if (entries.empty()) {
        *error = QStringLiteral("line %1: continuation line without an entry above it").arg(lineNo);
        return {};
      }
      entries.back().text += u' ';
      entries.back().text += line.trimmed();
    } else {
      entries.push_back({lineNo, line.trimmed()});
    }
  }
  return entries;
}

bool Tokenize(const QString& text, std::vector<Token>* tokens, QString* error) {
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n) {
    while (i < n && text[i].isSpace()) ++i;
    if (i >= n) break;
    Token token;
    QString word;
    while (i < n && !text[i].isSpace() && text[i] != u'=' && text[i] != u'"') word += text[i++];
    if (i < n && text[i] == u'"') {
      *error = QStringLiteral("unexpected quote after \"%1\"").arg(word);
      return false;
    }
    if (i < n && text[i] == u'=') {
      ++i;
      if (word.isEmpty()) {
        *error = QStringLiteral("a value without a key");
        return false;
      }
      token.key = word;
      if (i < n && text[i] == u'"') {
        ++i;
        bool closed = false;
        while (i < n) {
          const QChar c = text[i++];
          if (c == u'\\' && i < n) {
            token.value += text[i++];
          } else if (c == u'"') {
            closed = true;
            break;
          } else {
            token.value += c;
          }
        }
        if (!closed) {
          *error = QStringLiteral("unterminated quoted value of %1").arg(word);
          return false;
        }
        token.quoted = true;
        if (i < n && !text[i].isSpace()) {
          *error = QStringLiteral("text directly after the quoted value of %1").arg(word);
          return false;
        }
      } else {
        while (i < n && !text[i].isSpace()) token.value += text[i++];
        if (token.value.isEmpty()) {
          *error = QStringLiteral("key %1 has no value").arg(word);
          return false;
        }
      }
    } else {
      token.value = word;
    }
    tokens->push_back(std::move(token));
  }
  return true;
}

QVariant TypedValue(const Token& token) {
  if (token.quoted) return token.value;
  if (token.value == u"True") return true;
  if (token.value == u"False") return false;
  bool ok = false;
  const int asInt = token.value.toInt(&ok);
  if (ok) return asInt;
  const double asDouble = token.value.toDouble(&ok);
  if (ok) return asDouble;
  return token.value;
}

// "12,40" or "460tw,220tw" to twips; "12,40" in plain numbers for sizes (pixels).
bool ParsePoint(const QString& text, bool allowTwips, QPoint* twips, QString* error) {
  const QStringList parts = text.split(u',');
  if (parts.size() != 2) {
    *error = QStringLiteral("\"%1\" is not a pair x,y").arg(text);
    return false;
  }
  int values[2];
  for (int k = 0; k < 2; ++k) {
    QString part = parts[k].trimmed();
    bool isTwips = false;
    if (allowTwips && part.endsWith(u"tw")) {
      isTwips = true;
      part.chop(2);
    }
    bool ok = false;
    const int v = part.toInt(&ok);
    if (!ok) {
      *error = QStringLiteral("\"%1\" is not a number").arg(parts[k]);
      return false;
    }
    values[k] = isTwips || !allowTwips ? v : v * kTwipsPerPixel;
  }
  *twips = QPoint(values[0], values[1]);
  return true;
}

bool ParseName(const QString& text, QString* name, int* index) {
  static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\((\\d+)\\))?$"));
  const auto m = re.match(text);
  if (!m.hasMatch()) return false;
  *name = m.captured(1);
  *index = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
  return true;
}

bool IsTableKey(const QString& key) {
  static const QSet<QString> keys = {
      QStringLiteral("tag"),       QStringLiteral("in"),       QStringLiteral("at"),
      QStringLiteral("right"),     QStringLiteral("size"),     QStringLiteral("label"),
      QStringLiteral("label_pos"), QStringLiteral("label_at"), QStringLiteral("hidden")};
  return keys.contains(key);
}

bool ApplyTableKey(const Token& t, FormControl* c, QString* error) {
  QPoint p;
  if (t.key == u"tag") {
    c->tag = t.value;
  } else if (t.key == u"in") {
    c->container = t.value;
  } else if (t.key == u"at") {
    if (!ParsePoint(t.value, true, &p, error)) return false;
    c->posTwips = p;
  } else if (t.key == u"right") {
    bool ok = false;
    const int v = t.value.toInt(&ok);
    if (!ok) {
      *error = QStringLiteral("right=\"%1\" is not a number").arg(t.value);
      return false;
    }
    c->rightOffset = v;
  } else if (t.key == u"size") {
    if (!ParsePoint(t.value, false, &p, error)) return false;
    if (p.x() < 0 || p.y() < 0) {
      *error = QStringLiteral("negative size %1").arg(t.value);
      return false;
    }
    c->size = QSize(p.x(), p.y());
  } else if (t.key == u"label") {
    c->label = t.value;
  } else if (t.key == u"label_pos") {
    if (t.value == u"above") {
      c->labelPlacement = LabelPlacement::Above;
    } else if (t.value == u"below") {
      c->labelPlacement = LabelPlacement::Below;
    } else if (t.value == u"left") {
      c->labelPlacement = LabelPlacement::Left;
    } else if (t.value == u"right") {
      c->labelPlacement = LabelPlacement::Right;
    } else {
      *error =
          QStringLiteral("label_pos must be above, below, left or right, not \"%1\"").arg(t.value);
      return false;
    }
  } else if (t.key == u"label_at") {
    if (!ParsePoint(t.value, false, &p, error)) return false;
    c->labelAt = p;
  } else if (t.key == u"hidden") {
    if (t.value != u"True" && t.value != u"False") {
      *error = QStringLiteral("hidden must be True or False");
      return false;
    }
    c->hidden = t.value == u"True";
  }
  return true;
}

bool ApplyWindowKey(const Token& t, FormTable* table, QString* error) {
  QPoint p;
  if (t.key == u"caption") {
    table->caption = t.value;
  } else if (t.key == u"size" || t.key == u"minimum") {
    if (!ParsePoint(t.value, false, &p, error)) return false;
    (t.key == u"size" ? table->size : table->minimum) = QSize(p.x(), p.y());
  } else {
    *error = QStringLiteral("unknown window key %1").arg(t.key);
    return false;
  }
  return true;
}

}  // namespace

QString FormControl::Key() const {
  return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

QPoint FormControl::PosPixels() const {
  if (!posTwips) return {};
  return QPoint(TwipsToPixels(posTwips->x()), TwipsToPixels(posTwips->y()));
}

QVariant FormControl::Property(const QString& propertyName) const {
  for (const auto& [key, value] : properties) {
    if (key == propertyName) return value;
  }
  return {};
}

const FormControl* FormTable::Find(const QString& name, int index) const {
  for (const auto& c : controls) {
    if (c.name == name && c.index == index) return &c;
  }
  return nullptr;
}

const FormControl* FormTable::FindKey(const QString& key) const {
  for (const auto& c : controls) {
    if (c.Key() == key) return &c;
  }
  return nullptr;
}

std::vector<const FormControl*> FormTable::Array(const QString& name) const {
  std::vector<const FormControl*> rows;
  for (const auto& c : controls) {
    if (c.name == name) rows.push_back(&c);
  }
  return rows;
}

int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

FormParseResult ParseFormTable(QStringView text) {
  FormParseResult result;
  QString error;
  const std::vector<Entry> entries = SplitEntries(text, &error);
  if (!error.isEmpty()) {
    result.error = error;
    return result;
  }
  FormTable table;
  QSet<QString> keys;
  auto fail = [&](int line, const QString& message) {
    result.error = QStringLiteral("line %1: %2").arg(line).arg(message);
    return result;
  };
  for (const Entry& entry : entries) {
    std::vector<Token> tokens;
    if (!Tokenize(entry.text, &tokens, &error)) return fail(entry.line, error);
    if (tokens.size() < 2 || !tokens[0].key.isEmpty() || !tokens[1].key.isEmpty()) {
      return fail(entry.line, QStringLiteral("an entry starts with a class and a name"));
    }
    for (std::size_t k = 2; k < tokens.size(); ++k) {
      if (tokens[k].key.isEmpty()) {
        return fail(entry.line, QStringLiteral("\"%1\" is not key=value").arg(tokens[k].value));
      }
    }
    if (tokens[0].value == u"window") {
      if (!table.windowName.isEmpty())
        return fail(entry.line, QStringLiteral("second window line"));
      table.windowName = tokens[1].value;
      for (std::size_t k = 2; k < tokens.size(); ++k) {
        if (!ApplyWindowKey(tokens[k], &table, &error)) return fail(entry.line, error);
      }
      continue;
    }
    FormControl control;
    control.line = entry.line;
    control.className = tokens[0].value;
    if (!ParseName(tokens[1].value, &control.name, &control.index)) {
      return fail(entry.line,
                  QStringLiteral("\"%1\" is not a name or name(index)").arg(tokens[1].value));
    }
    QSet<QString> seen;
    for (std::size_t k = 2; k < tokens.size(); ++k) {
      const Token& t = tokens[k];
      if (seen.contains(t.key))
        return fail(entry.line, QStringLiteral("%1 given twice").arg(t.key));
      seen.insert(t.key);
      if (IsTableKey(t.key)) {
        if (!ApplyTableKey(t, &control, &error)) return fail(entry.line, error);
      } else if (t.key[0].isLower() && t.key != u"q" && t.key != u"sQ") {
        // Lower-case names are reserved for the table; the fader's own q and sQ are the two
        // design properties that begin in lower case.
        return fail(entry.line, QStringLiteral("unknown table key %1").arg(t.key));
      } else {
        control.properties.emplace_back(t.key, TypedValue(t));
      }
    }
    const QString key = control.Key();
    if (keys.contains(key)) return fail(entry.line, QStringLiteral("%1 listed twice").arg(key));
    keys.insert(key);
    table.controls.push_back(std::move(control));
  }
  for (const auto& c : table.controls) {
    if (!c.container.isEmpty() && !keys.contains(c.container)) {
      return fail(c.line, QStringLiteral("container %1 is not in the table").arg(c.container));
    }
  }
  result.table = std::move(table);
  return result;
}

FormParseResult LoadFormTable(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    FormParseResult result;
    result.error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return result;
  }
  FormParseResult result = ParseFormTable(QString::fromUtf8(file.readAll()));
  if (!result.table) result.error = path + QStringLiteral(": ") + result.error;
  return result;
}

}  // namespace halvo
