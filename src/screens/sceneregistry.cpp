/*
 * Binds each scene name to a factory that builds its controller, so a controller is made only when
 * its factory is called. The make template produces the factories, and registerScenes hands them
 * to the scene manager. One class can serve several names: the argument after the state tells
 * ValuePicker, PowerDashboard, RideResult, RideHistory and RideDetail which variant to be.
 */
#include "screens/sceneregistry.h"

#include <functional>
#include <memory>
#include <utility>

#include "core/sceneids.h"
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
#include "screens/workoutdetail.h"
#include "screens/workouts.h"

namespace sw {

namespace {

// Each controller gets the app context and the parts of the record its `Parts` names.
template <typename Controller, typename... Args>
SceneManager::Factory make(AppContext& app, AppState& state, Args... args) {
    // The context and the state are held by reference and must outlive every factory made here.
    // The extra arguments are held by value, so a factory can still run after registerScenes has
    // returned. Each run builds a new Parts over the same state.
    return [&app, &state, args...] {
        return std::make_unique<Controller>(app, typename Controller::Parts(state), args...);
    };
}

}  // namespace

void registerScenes(SceneManager& scenes, AppContext& app, AppState& state) {
    // The HistoryRows are made once, with the table, not once per controller. Each factory keeps
    // its pointer, so successive controllers of one history scene share their rows, while recode
    // and recode_2 have separate ones.
    const std::pair<const char*, SceneManager::Factory> table[] = {
        {scene::titleMenu, make<TitleMenu>(app, state)},
        {scene::profile, make<Profile>(app, state)},
        {scene::birthPick, make<ValuePicker>(app, state, scene::birthPick)},
        {scene::genderPick, make<ValuePicker>(app, state, scene::genderPick)},
        {scene::cmPick, make<ValuePicker>(app, state, scene::cmPick)},
        {scene::kgPick, make<ValuePicker>(app, state, scene::kgPick)},
        {scene::cirPick, make<ValuePicker>(app, state, scene::cirPick)},
        {scene::languagePick, make<ValuePicker>(app, state, scene::languagePick)},
        {scene::mainMenu, make<PowerDashboard>(app, state, kDualDashboard)},
        {scene::mainMenu_single, make<PowerDashboard>(app, state, kSingleDashboard)},
        {scene::result, make<RideResult>(app, state, RideResult::Side::PowerMeter)},
        {scene::result_2, make<RideResult>(app, state, RideResult::Side::Trainer)},
        {scene::blueConnect, make<BlueConnect>(app, state)},
        {scene::mainMenu_2, make<TrainerDashboard>(app, state)},
        {scene::spindown, make<Spindown>(app, state)},
        {scene::recode,
         make<RideHistory>(app, state, kPowerHistory, std::make_shared<HistoryRows>())},
        {scene::recode_2,
         make<RideHistory>(app, state, kTrainerHistory, std::make_shared<HistoryRows>())},
        {scene::recode_detail, make<RideDetail>(app, state, kPowerDetail)},
        {scene::recode_detail_2, make<RideDetail>(app, state, kTrainerDetail)},
        {scene::copyright, make<Copyright>(app, state)},
        {scene::info, make<DeviceInfo>(app, state)},
        {scene::calibration, make<CrankCalibration>(app, state)},
        {scene::trainerGo, make<TrainerGo>(app, state)},
        {scene::workouts, make<Workouts>(app, state)},
        {scene::workoutDetail, make<WorkoutDetail>(app, state)},
    };
    for (const auto& [name, factory] : table) scenes.registerScene(name, factory);
}

}  // namespace sw
