#include "game/channel/Channel.h"

#include <string>

#include "engine/core/Log.h"
#include "game/channel/ObjectNameMatch.h"
#include "sdk/PublisherSdk.h"

namespace qor {
namespace {

// A build without a channel id reads as the empty id, which no store has.
std::string ChannelId() {
    return PublisherSdk::SdkCore::getChannel().value_or("");
}

}  // namespace

Enum_Channel Channel::GetChannel() {
    Enum_Channel channel = Enum_Channel::Self;
    if (ChannelId() == "vivo") {
        channel = Enum_Channel::Vivo;
    } else if (AsciiLower(ChannelId()) == "oppo") {
        channel = Enum_Channel::Oppo;
    }
    engine::Log::Error("Enum_Channel" + engine::EnumText(channel) + ChannelId());
    return channel;
}

}  // namespace qor
