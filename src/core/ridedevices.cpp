/*
 * Keeps two lists, the devices linked now and those of the running ride. Link ups and version
 * replies reach both, link downs only the first. The order of the linked list matters: a version
 * reply names no device and goes to the last entry.
 */
#include "core/ridedevices.h"

#include <algorithm>
#include <vector>

namespace sw {

namespace {

// A device is known by its uid; one that has none by its name.
bool same(const LinkedDevice& device, const std::string& name, const std::string& uid) {
    // An entry without a uid matches only a search without one, even when the names are equal.
    return uid.empty() ? device.uid.empty() && device.name == name : device.uid == uid;
}

std::vector<LinkedDevice>::iterator findDevice(std::vector<LinkedDevice>& devices,
                                               const std::string& name, const std::string& uid) {
    return std::find_if(devices.begin(), devices.end(),
                        [&](const LinkedDevice& d) { return same(d, name, uid); });
}

bool riding(const RideState& ride) {
    return ride._playing != Playing::Stopped;
}

}  // namespace

void deviceLinked(DeviceLinkState& links, RideState& ride, const LinkChange& link) {
    auto& linked = links.linkedDevices;
    // Erased and appended again rather than updated in place, so that a repeated link up moves to
    // the back, with its version empty until the next reply.
    if (const auto it = findDevice(linked, link.name, link.uid); it != linked.end())
        linked.erase(it);
    linked.push_back({link.name, link.uid, ""});
    if (riding(ride) && findDevice(ride.rideDevices, link.name, link.uid) == ride.rideDevices.end())
        ride.rideDevices.push_back(linked.back());
}

void deviceUnlinked(DeviceLinkState& links, const LinkChange& link) {
    auto& linked = links.linkedDevices;
    if (const auto it = findDevice(linked, link.name, link.uid); it != linked.end())
        linked.erase(it);
}

void deviceVersionReported(DeviceLinkState& links, RideState& ride, const std::string& version) {
    if (links.linkedDevices.empty()) return;
    LinkedDevice& device = links.linkedDevices.back();
    device.version = version;
    if (!riding(ride)) return;
    if (const auto it = findDevice(ride.rideDevices, device.name, device.uid);
        it != ride.rideDevices.end())
        it->version = version;
}

}  // namespace sw
