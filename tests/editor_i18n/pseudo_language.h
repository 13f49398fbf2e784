#pragma once

// A test language made from the editor's catalogue: every source text it lists comes back
// marked «…» and about 40 % longer, so a text on screen without the mark bypassed translation,
// and a layout that holds the pseudo-language holds a longer language too.

#include <QHash>
#include <QString>
#include <QTranslator>

namespace halvo::test {

class PseudoTranslator : public QTranslator {
 public:
  // Reads the sources of a catalogue (.ts); false when it cannot be read.
  bool LoadSources(const QString& catalogue);
  int Count() const { return static_cast<int>(sources_.size()); }

  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return sources_.isEmpty(); }

  static QString Pseudo(const QString& source);

 private:
  QHash<QString, bool> sources_;  // context + '\x1f' + source
};

// The text with every «…» part and every name, number and unit the editor shows as it is
// taken out; what is left of it is a word that bypassed translation (or nothing).
QString Unmarked(const QString& text);

}  // namespace halvo::test
