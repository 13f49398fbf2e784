#include "session/console_link_window.h"

#include "link/link_state.h"

namespace halvo {

void ConsoleLinkWindow::SetConnectStatus(int value) {
  const bool wasOnline = connectStatus_ == LinkState::kStatusOnline;
  connectStatus_ = value;
  const bool online = value == LinkState::kStatusOnline;
  if (online != wasOnline && listener_) listener_(online);
}

}  // namespace halvo
