#pragma once

#include <QString>
#include <string>

namespace halvo {

class Prompts;

// Writes a text file whole or not at all (a full disk never leaves half a file); when it
// cannot, tells the user why under caption and returns false.
bool SaveTextFile(const QString& path, const std::string& text, Prompts& prompts,
                  const QString& caption);

}  // namespace halvo
