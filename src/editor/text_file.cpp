#include "editor/text_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include "link/prompts.h"

namespace halvo {

bool SaveTextFile(const QString& path, const std::string& text, Prompts& prompts,
                  const QString& caption) {
  QSaveFile file(path);
  const auto size = static_cast<qint64>(text.size());
  if (file.open(QIODevice::WriteOnly) && file.write(text.data(), size) == size && file.commit()) {
    return true;
  }
  prompts.Message(QCoreApplication::translate("TextFile", "%1\n\nThe file cannot be written: %2.")
                      .arg(QFileInfo(path).fileName(), file.errorString()),
                  PromptIcon::Warning, caption);
  return false;
}

}  // namespace halvo
