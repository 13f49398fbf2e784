// Passwords come from a descriptor the caller opened, one line, and nothing else is read.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>

#include "session/password_input.h"

namespace halvo {
namespace {

struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(::pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds) {
      if (fd >= 0) ::close(fd);
    }
  }
  void Write(const std::string& text) {
    EXPECT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
};

TEST(PasswordInput, ReadsTheFirstLineOfTheDescriptor) {
  const std::pair<std::string, std::string> cases[] = {
      {"123456\nrest", "123456"},
      {"1234\r\n", "1234"},
      {"123456", "123456"},
      {"\n", ""},
      // At most 64 characters are taken, however long the line.
      {std::string(70, '5') + "\n", std::string(64, '5')}};
  for (const auto& [written, expected] : cases) {
    Pipe pipe;
    pipe.Write(written);
    ::close(pipe.fds[1]);
    pipe.fds[1] = -1;
    const PasswordRead read = ReadPasswordFromFd(pipe.fds[0]);
    ASSERT_TRUE(read.digits.has_value()) << read.error;
    EXPECT_EQ(*read.digits, expected);
  }
}

TEST(PasswordInput, ALineIsReadNoFurther) {
  Pipe pipe;
  pipe.Write("123456\nsecond line\n");
  ASSERT_EQ(*ReadPasswordFromFd(pipe.fds[0]).digits, "123456");
  EXPECT_EQ(*ReadPasswordFromFd(pipe.fds[0]).digits, "second line");
}

TEST(PasswordInput, ADescriptorThatIsNotOpenIsRefusedWithoutEchoingAnything) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[0]);
  ::close(fds[1]);
  const PasswordRead read = ReadPasswordFromFd(fds[0]);
  EXPECT_FALSE(read.digits.has_value());
  EXPECT_NE(read.error.find("not an open file descriptor"), std::string::npos) << read.error;
  EXPECT_FALSE(ReadPasswordFromFd(-1).digits.has_value());
}

// A core file forced while a password is held would carry it (and every copy on its way to
// the processor): the process writes none until the last password read is released.
TEST(PasswordInput, NoCoreFileIsWrittenWhileAPasswordIsHeld) {
  const auto dumpable = [] { return ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0); };
  ASSERT_EQ(dumpable(), 1);
  {
    Pipe pipe;
    pipe.Write("583920\n1234\n");
    const PasswordRead first = ReadPasswordFromFd(pipe.fds[0]);
    ASSERT_TRUE(first.digits.has_value());
    EXPECT_EQ(dumpable(), 0);
    {
      const PasswordRead second = ReadPasswordFromFd(pipe.fds[0]);
      EXPECT_EQ(*second.digits, "1234");
    }
    EXPECT_EQ(dumpable(), 0) << "the first password is still held";
  }
  EXPECT_EQ(dumpable(), 1);
  // A descriptor that is no password source holds nothing.
  EXPECT_FALSE(ReadPasswordFromFd(-1).hold);
  EXPECT_EQ(dumpable(), 1);
}

// The bytes themselves, in the string's own buffer (short strings keep them inside the object,
// long ones on the heap): emptying the string alone would leave every digit there.
TEST(PasswordInput, WipeOverwritesTheBuffer) {
  for (const std::string& password : {std::string("583920"), std::string(40, '7')}) {
    std::string text = password;
    const char* bytes = text.data();
    const std::size_t size = text.size();
    WipeText(text);
    EXPECT_TRUE(text.empty());
    for (std::size_t i = 0; i < size; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
  }
}

}  // namespace
}  // namespace halvo
