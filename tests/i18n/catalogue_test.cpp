// Every shipped catalogue is complete: no entry waits for its translation or names a text the
// sources no longer have, and every translation keeps the placeholders of its source.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace halvo {
namespace {

struct Entry {
  QString context;
  QString source;
  QStringList translations;  // one per plural form
  QString type;              // "unfinished", "vanished", "obsolete" or empty
};

std::vector<Entry> ReadCatalogue(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  std::vector<Entry> entries;
  QXmlStreamReader xml(&file);
  QString context;
  bool numerus = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      entries.push_back({context, {}, {}, {}});
      numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
    } else if (xml.name() == u"source" && !entries.empty()) {
      entries.back().source = xml.readElementText();
    } else if (xml.name() == u"translation" && !entries.empty()) {
      entries.back().type = xml.attributes().value(QStringLiteral("type")).toString();
      // A plural translation holds one numerusform element per form; a plain one its text.
      if (!numerus) entries.back().translations << xml.readElementText();
    } else if (xml.name() == u"numerusform" && !entries.empty()) {
      entries.back().translations << xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return entries;
}

QSet<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%(L?[1-9][0-9]?|n)"));
  QSet<QString> found;
  for (const auto& match : placeholder.globalMatch(text)) found.insert(match.captured(0));
  return found;
}

TEST(Catalogues, EveryEntryIsTranslatedAndKeepsItsPlaceholders) {
  const QDir dir(QStringLiteral(HALVO_CATALOGUE_DIR));
  const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
  ASSERT_EQ(files.size(), 4) << "editor and core, Simplified and Traditional";
  for (const QString& name : files) {
    for (const Entry& e : ReadCatalogue(dir.filePath(name))) {
      const std::string where =
          name.toStdString() + " " + e.context.toStdString() + ": " + e.source.toStdString();
      EXPECT_TRUE(e.type.isEmpty()) << where << " is " << e.type.toStdString();
      ASSERT_FALSE(e.translations.isEmpty()) << where;
      for (const QString& translation : e.translations) {
        EXPECT_FALSE(translation.isEmpty()) << where;
        EXPECT_EQ(Placeholders(translation), Placeholders(e.source))
            << where << " -> " << translation.toStdString();
      }
    }
  }
}

TEST(Catalogues, PlaceholderCheckSeesWhatATranslationDropped) {
  EXPECT_EQ(Placeholders(QStringLiteral("%1 of %2, %n left, %L3")),
            (QSet<QString>{QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%n"),
                           QStringLiteral("%L3")}));
  EXPECT_NE(Placeholders(QStringLiteral("第 %1 行")), Placeholders(QStringLiteral("Line %1: %2")));
  // "95%:" and a trailing "%" are not placeholders.
  EXPECT_TRUE(Placeholders(QStringLiteral("95%: done 100%")).isEmpty());
}

}  // namespace
}  // namespace halvo
