/*
 * Registers the component classes of the services in one call, roughly by subject: publishing and
 * telemetry, cloud saves, remote configuration, then reminders, downloads and the console. Add
 * takes the classes themselves as template arguments, so a new component needs its header included
 * here as well as its name in a list.
 */
#include "services/ServiceComponents.h"

#include "platform/scene/ComponentTypes.h"
#include "services/cloud/CloudSaveLoadSystem.h"
#include "services/cloud/PopupLoginError.h"
#include "services/cloud/PopupSaveConflict.h"
#include "services/console/Omnivar.h"
#include "services/downloads/ViewDownloadDLC.h"
#include "services/reminders/LocalNotification.h"
#include "services/remote/CrashReportTester.h"
#include "services/remote/RemoteConfigLoader.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/sdk/PublishingSDKManager.h"
#include "services/sdk/SDKTestAppAlerts.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {

void AddServiceComponents(ComponentTypes& types) {
  types.Add<PublishingSDKManager, SDKTestAppAlerts, PavixModule>();
  types.Add<CloudSaveLoadSystem, PopupSaveConflict, PopupLoginError>();
  types.Add<ServicesInit, RemoteConfigLoader, RemoteConfigManager, CrashReportTester>();
  types.Add<LocalNotification, ViewDownloadDLC, Omnivar>();
}

}  // namespace zarvo
