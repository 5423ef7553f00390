#include "screens/sceneregistry.h"

#include <functional>
#include <memory>
#include <utility>

#include "screens/blueconnect.h"
#include "screens/copyright.h"
#include "screens/crankcalibration.h"
#include "screens/deviceinfo.h"
#include "screens/powerdashboard.h"
#include "screens/profile.h"
#include "screens/ridedetail.h"
#include "screens/ridehistory.h"
#include "screens/rideresult.h"
#include "screens/spindown.h"
#include "screens/titlemenu.h"
#include "screens/trainerdashboard.h"
#include "screens/trainergo.h"
#include "screens/valuepicker.h"

namespace sw {

namespace {

template <typename Controller, typename... Args>
SceneManager::Factory make(AppContext& app, Args... args) {
    return [&app, args...] { return std::make_unique<Controller>(app, args...); };
}

}  // namespace

void registerScenes(SceneManager& scenes, AppContext& app) {
    const std::pair<const char*, SceneManager::Factory> table[] = {
        {"titleMenu", make<TitleMenu>(app)},
        {"profile", make<Profile>(app)},
        {"birthPick", make<ValuePicker>(app, "birthPick")},
        {"genderPick", make<ValuePicker>(app, "genderPick")},
        {"cmPick", make<ValuePicker>(app, "cmPick")},
        {"kgPick", make<ValuePicker>(app, "kgPick")},
        {"cirPick", make<ValuePicker>(app, "cirPick")},
        {"languagePick", make<ValuePicker>(app, "languagePick")},
        {"mainMenu", make<PowerDashboard>(app, kDualDashboard)},
        {"mainMenu_single", make<PowerDashboard>(app, kSingleDashboard)},
        {"result", make<RideResult>(app, RideResult::Side::PowerMeter)},
        {"result_2", make<RideResult>(app, RideResult::Side::Trainer)},
        {"blueConnect", make<BlueConnect>(app)},
        {"mainMenu_2", make<TrainerDashboard>(app)},
        {"spindown", make<Spindown>(app)},
        {"recode", make<RideHistory>(app, kPowerHistory, std::make_shared<HistoryRows>())},
        {"recode_2", make<RideHistory>(app, kTrainerHistory, std::make_shared<HistoryRows>())},
        {"recode_detail", make<RideDetail>(app, kPowerDetail)},
        {"recode_detail_2", make<RideDetail>(app, kTrainerDetail)},
        {"copyright", make<Copyright>(app)},
        {"info", make<DeviceInfo>(app)},
        {"calibration", make<CrankCalibration>(app)},
        {"trainerGo", make<TrainerGo>(app)},
    };
    for (const auto& [name, factory] : table) scenes.registerScene(name, factory);
}

}  // namespace sw
