#include "pseudo_language.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

namespace halvo::test {

bool PseudoTranslator::LoadSources(const QString& catalogue) {
  QFile file(catalogue);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    if (xml.name() == u"source") sources_.insert(context + u'\x1f' + xml.readElementText(), true);
  }
  return !xml.hasError() && !sources_.isEmpty();
}

QString PseudoTranslator::translate(const char* context, const char* source, const char*,
                                    int) const {
  const QString text = QString::fromUtf8(source);
  if (!sources_.contains(QString::fromUtf8(context) + u'\x1f' + text)) return {};
  return Pseudo(text);
}

QString PseudoTranslator::Pseudo(const QString& source) {
  // The padding goes inside the marks, before a line break or a trailing space so those keep
  // their place; placeholders and mnemonics stay as they are.
  const int extra = static_cast<int>(std::ceil(static_cast<double>(source.size()) * 0.4));
  QString body = source;
  qsizetype end = body.size();
  while (end > 0 && (body[end - 1] == u' ' || body[end - 1] == u'\n')) --end;
  body.insert(end, QString(extra, u'~') + QStringLiteral("»"));
  return QStringLiteral("«") + body;
}

QString Unmarked(const QString& text) {
  static const QRegularExpression marked(QStringLiteral("«[^»]*»"),
                                         QRegularExpression::DotMatchesEverythingOption);
  // Names the editor shows as they are: the product, the link, the equaliser bands, the scene
  // and memory modes, the filter types, the language names; numbers with their units.
  static const QRegularExpression fixed(QStringLiteral(
      "HALVO|HalvoEN|Halvo|USB|EQ\\d+|\\b(POP|PRO|STE|P\\d\\d|SING|DISCO|OFF)\\b|LinkWitz|"
      "ButterWorth|Bessel|"
      "English|简体中文|繁體中文|[-+]?\\d+([.,]\\d+)?\\s*(dBFS|dB/oct|dB|kHz|KHz|Hz|ms|s|%)?\\b|"
      "\\b(dB|Hz|ms|Q)\\b"));
  QString rest = text;
  rest.remove(marked).remove(fixed).remove(u'&');
  static const QRegularExpression letter(QStringLiteral("\\p{L}"));
  return rest.contains(letter) ? rest.simplified() : QString();
}

}  // namespace halvo::test
