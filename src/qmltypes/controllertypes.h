// The screen controllers and their parts as QML types of the module Spokewise.Controllers, so
// that views declare what they bind to (`required property TitleMenuController controller`)
// and qmllint checks every property and call. The controllers stay plain QObjects of the
// screens layer; these foreign declarations carry the registration. None can be made from
// QML: the scene manager makes the controllers, and the controllers make their parts.
#pragma once

#include <QtQml/qqml.h>

#include "screens/blueconnect.h"
#include "screens/chartpanel.h"
#include "screens/copyright.h"
#include "screens/crankcalibration.h"
#include "screens/dashboardoverview.h"
#include "screens/deviceinfo.h"
#include "screens/devicerows.h"
#include "screens/historyrows.h"
#include "screens/pickerwheel.h"
#include "screens/powerdashboard.h"
#include "screens/profile.h"
#include "screens/ridecontrols.h"
#include "screens/ridedetail.h"
#include "screens/ridehistory.h"
#include "screens/rideresult.h"
#include "screens/ridevalues.h"
#include "screens/scenecontroller.h"
#include "screens/scenetexts.h"
#include "screens/spindown.h"
#include "screens/titlemenu.h"
#include "screens/trainerdashboard.h"
#include "screens/trainergo.h"
#include "screens/valuepicker.h"
#include "screens/workoutdetail.h"
#include "screens/workouts.h"

namespace sw::qml {

// A scene controller's QML name is its class name and "Controller", as the views have the plain
// names (TitleMenu.qml); the wheel model is PickerWheelModel beside PickerWheel.qml.
#define SW_CONTROLLER_TYPE(Type, Name)                   \
    struct Type##Type {                                  \
        Q_GADGET                                         \
        QML_FOREIGN(sw::Type)                            \
        QML_NAMED_ELEMENT(Name)                          \
        QML_UNCREATABLE("made by the app, not by views") \
    }

SW_CONTROLLER_TYPE(SceneController, SceneController);
SW_CONTROLLER_TYPE(TitleMenu, TitleMenuController);
SW_CONTROLLER_TYPE(Profile, ProfileController);
SW_CONTROLLER_TYPE(ValuePicker, ValuePickerController);
SW_CONTROLLER_TYPE(PowerDashboard, PowerDashboardController);
SW_CONTROLLER_TYPE(RideResult, RideResultController);
SW_CONTROLLER_TYPE(BlueConnect, BlueConnectController);
SW_CONTROLLER_TYPE(Copyright, CopyrightController);
SW_CONTROLLER_TYPE(DeviceInfo, DeviceInfoController);
SW_CONTROLLER_TYPE(CrankCalibration, CrankCalibrationController);
SW_CONTROLLER_TYPE(TrainerGo, TrainerGoController);
SW_CONTROLLER_TYPE(RideControls, RideControls);
SW_CONTROLLER_TYPE(PickerWheel, PickerWheelModel);
SW_CONTROLLER_TYPE(DeviceRows, DeviceRows);
SW_CONTROLLER_TYPE(SceneTexts, SceneTexts);
SW_CONTROLLER_TYPE(DashboardOverview, DashboardOverview);
SW_CONTROLLER_TYPE(TrainerDashboard, TrainerDashboardController);
SW_CONTROLLER_TYPE(Spindown, SpindownController);
SW_CONTROLLER_TYPE(RideHistory, RideHistoryController);
SW_CONTROLLER_TYPE(RideDetail, RideDetailController);
SW_CONTROLLER_TYPE(RideValues, RideValues);
SW_CONTROLLER_TYPE(ChartPanel, ChartPanel);
SW_CONTROLLER_TYPE(HistoryRows, HistoryRows);
SW_CONTROLLER_TYPE(Workouts, WorkoutsController);
SW_CONTROLLER_TYPE(WorkoutDetail, WorkoutDetailController);

#undef SW_CONTROLLER_TYPE

}  // namespace sw::qml
