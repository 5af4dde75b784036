/*
 * Holds the one current host, a default one until Plug replaces and destroys it, which ends
 * references got from Current.
 */
#include "core/profile/ProfileHost.h"

#include "platform/engine/Global.h"

namespace zarvo {
namespace {

struct Socket {
  std::unique_ptr<ProfileHost> host = std::make_unique<ProfileHost>();
};

}  // namespace

ProfileHost& ProfileHost::Current() { return *Global<Socket>().host; }

void ProfileHost::Plug(std::unique_ptr<ProfileHost> host) { Global<Socket>().host = std::move(host); }

}  // namespace zarvo
