#pragma once
// qor::Channel: which store this build belongs to, from the SDK's channel id, asked anew on
// every call. "vivo" must match exactly; "oppo" matches in any case; anything else, a build
// without a channel id included, is Self. Every call writes the error-severity line
// "Enum_Channel" + the result's name + the id.
#include "game/channel/Enum_Channel.h"

namespace qor {

class Channel {
  public:
    static Enum_Channel GetChannel();
};

}  // namespace qor
