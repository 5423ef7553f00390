#!/usr/bin/python3
"""A stand-in for BlueZ on a private system bus, for tests without a Bluetooth adapter.

It owns org.bluez and exports what Qt Bluetooth's BlueZ D-Bus backend uses: the object manager,
one adapter (Adapter1), devices (Device1) and, once a device is connected, its GATT services,
characteristics and descriptors. It plays a crank power meter, a heart-rate strap and a smart
trainer from a timeline, and appends every control-point write it receives to a log file, one
line each: the device id, the characteristic's 16-bit UUID and the bytes in upper-case hex
("trainer 2ad9 05 FA 00").

Like the real daemon it keeps every property in its exact D-Bus type, exports neither the GAP
service (the name is the device's Alias) nor the battery service of the power meter and the
strap (their charge is org.bluez.Battery1's Percentage), turns each read of a notifiable
characteristic into a value change as well, and answers CCCD writes with NotPermitted (clients
use StartNotify).

Usage: fakebluez.py [--timeline FILE.json] [--log FILE] [--ready FILE]
The timeline (JSON) may override each device ("power", "hr", "trainer") and list events:
  {"devices": {"hr": {"appear": 2.0, "connect": "hang"}},
   "events": [{"at": 20, "device": "hr", "do": "vanish"}],
   "adapter": {"present": true, "powered": true}}
Device keys: name, address, rssi, appear (s after start, null: never), connect ("ok", "hang",
"fail"), controlPoint ("ok", "not-permitted"), interval (s between notifications), firmware,
hardware, battery (percent). Events: "appear", "vanish" (the device stops advertising and
drops its link), "away" (out of range: it stops advertising and drops its link, but the
adapter still knows it, so a connect is tried and fails until it appears again), "disconnect"
(the link drops, the device keeps advertising). An event comes "at" seconds after the start,
or once the "file" it names exists (a client's cue: a headless script writes one with its
state step), "after" seconds later. Each event is written to the log too ("event away power").
"""

import argparse
import json
import math
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

BLUEZ = "org.bluez"
OM = "org.freedesktop.DBus.ObjectManager"
PROPS = "org.freedesktop.DBus.Properties"
ADAPTER = "org.bluez.Adapter1"
DEVICE = "org.bluez.Device1"
BATTERY = "org.bluez.Battery1"
SERVICE = "org.bluez.GattService1"
CHAR = "org.bluez.GattCharacteristic1"
DESC = "org.bluez.GattDescriptor1"
ADAPTER_PATH = "/org/bluez/hci0"


def uuid(short):
    return "0000%04x-0000-1000-8000-00805f9b34fb" % short


def byte_array(data):
    return dbus.Array([dbus.Byte(b) for b in data], signature="y")


def strings(items):
    return dbus.Array(items, signature="s")


def le16(v):
    v &= 0xFFFF
    return [v & 0xFF, v >> 8]


def later(seconds, fn, *args):
    """Runs fn once after a delay on the one main loop."""

    def run():
        fn(*args)
        return False

    GLib.timeout_add(max(0, int(seconds * 1000)), run)


def bluez_error(name, text):
    return dbus.exceptions.DBusException(text, name="org.bluez.Error." + name)


def log(*parts):
    print("fakebluez:", *parts, file=sys.stderr, flush=True)


class Exported(dbus.service.Object):
    """An object with BlueZ-typed properties under one or more interfaces."""

    def __init__(self, bus, path, props):
        self.path = path
        self.props = props
        # Without a bus, the object waits for add_to_connection.
        super().__init__(bus, path if bus else None)

    @dbus.service.method(PROPS, in_signature="ss", out_signature="v")
    def Get(self, iface, name):
        try:
            return self.props[iface][name]
        except KeyError:
            raise bluez_error("InvalidArguments", "no property %s.%s" % (iface, name))

    @dbus.service.method(PROPS, in_signature="s", out_signature="a{sv}")
    def GetAll(self, iface):
        return dbus.Dictionary(self.props.get(iface, {}), signature="sv")

    @dbus.service.method(PROPS, in_signature="ssv")
    def Set(self, iface, name, value):
        if name not in self.props.get(iface, {}):
            raise bluez_error("InvalidArguments", "no property %s.%s" % (iface, name))
        self.update(iface, {name: value})

    @dbus.service.signal(PROPS, signature="sa{sv}as")
    def PropertiesChanged(self, iface, changed, invalidated):
        pass

    def update(self, iface, changed):
        self.props[iface].update(changed)
        self.PropertiesChanged(iface, dbus.Dictionary(changed, signature="sv"), strings([]))


class Root(dbus.service.Object):
    def __init__(self, bus):
        self.objects = {}
        super().__init__(bus, "/")

    @dbus.service.method(OM, out_signature="a{oa{sa{sv}}}")
    def GetManagedObjects(self):
        return dbus.Dictionary(
            {dbus.ObjectPath(p): self._interfaces(o) for p, o in self.objects.items()},
            signature="oa{sa{sv}}",
        )

    @dbus.service.signal(OM, signature="oa{sa{sv}}")
    def InterfacesAdded(self, path, interfaces):
        pass

    @dbus.service.signal(OM, signature="oas")
    def InterfacesRemoved(self, path, interfaces):
        pass

    @staticmethod
    def _interfaces(obj):
        return dbus.Dictionary(
            {i: dbus.Dictionary(p, signature="sv") for i, p in obj.props.items()},
            signature="sa{sv}",
        )

    def add(self, obj):
        self.objects[obj.path] = obj
        self.InterfacesAdded(dbus.ObjectPath(obj.path), self._interfaces(obj))

    def add_interface(self, obj, iface, props):
        obj.props[iface] = props
        self.InterfacesAdded(
            dbus.ObjectPath(obj.path),
            dbus.Dictionary({iface: dbus.Dictionary(props, signature="sv")}, signature="sa{sv}"),
        )

    def remove(self, obj):
        if self.objects.pop(obj.path, None) is None:
            return
        self.InterfacesRemoved(dbus.ObjectPath(obj.path), strings(list(obj.props)))
        obj.remove_from_connection()


class Descriptor(Exported):
    def __init__(self, bus, path, char, short):
        self.char = char
        super().__init__(
            bus,
            path,
            {
                DESC: {
                    "UUID": dbus.String(uuid(short)),
                    "Characteristic": dbus.ObjectPath(char.path),
                    "Value": byte_array([]),
                    "Flags": strings(["read"]),
                }
            },
        )

    @dbus.service.method(DESC, in_signature="a{sv}", out_signature="ay", async_callbacks=("ok", "err"))
    def ReadValue(self, options, ok, err):
        value = [0x02 if self.char.indicates else 0x01, 0] if self.char.notifying else [0, 0]
        later(0.02, ok, byte_array(value))

    @dbus.service.method(DESC, in_signature="aya{sv}")
    def WriteValue(self, value, options):
        raise bluez_error("NotPermitted", "Write not permitted")


class Characteristic(Exported):
    def __init__(self, bus, path, service, entry):
        self.service = service
        self.short = entry["uuid"]
        self.read = entry.get("read")
        self.on_write = entry.get("write")
        flags = (["read"] if self.read else []) + (["write"] if self.on_write else [])
        flags += [entry["notify"]] if entry.get("notify") else []
        self.indicates = entry.get("notify") == "indicate"
        super().__init__(
            bus,
            path,
            {
                CHAR: {
                    "UUID": dbus.String(uuid(self.short)),
                    "Service": dbus.ObjectPath(service.path),
                    "Value": byte_array([]),
                    "Notifying": dbus.Boolean(False),
                    "Flags": strings(flags),
                }
            },
        )

    @property
    def notifying(self):
        return bool(self.props[CHAR]["Notifying"])

    def send(self, data):
        """A notification or indication, for a subscribed client only."""
        if self.notifying:
            self.update(CHAR, {"Value": byte_array(data)})

    @dbus.service.method(CHAR, in_signature="a{sv}", out_signature="ay", async_callbacks=("ok", "err"))
    def ReadValue(self, options, ok, err):
        if not self.read:
            later(0.02, err, bluez_error("NotPermitted", "Read not permitted"))
            return
        value = self.read()

        def answer():
            ok(byte_array(value))
            # BlueZ reports a read value as a change too, whether or not anyone subscribed.
            if self.props[CHAR]["Flags"].count("notify") or self.indicates:
                self.update(CHAR, {"Value": byte_array(value)})

        later(0.02, answer)

    @dbus.service.method(CHAR, in_signature="aya{sv}", async_callbacks=("ok", "err"))
    def WriteValue(self, value, options, ok, err):
        data = [int(b) for b in value]
        if not self.on_write:
            later(0.02, err, bluez_error("NotPermitted", "Write not permitted"))
            return
        self.service.device.world.record(self.service.device, self.short, data)
        if self.indicates and not self.notifying:
            later(0.02, err, bluez_error("Failed", "CCC improperly configured"))
            return
        later(0.02, ok)
        later(0.05, self.on_write, data)

    @dbus.service.method(CHAR)
    def StartNotify(self):
        if not self.notifying:
            self.update(CHAR, {"Notifying": dbus.Boolean(True)})

    @dbus.service.method(CHAR)
    def StopNotify(self):
        if self.notifying:
            self.update(CHAR, {"Notifying": dbus.Boolean(False)})


class Service(Exported):
    def __init__(self, bus, path, device, short):
        self.device = device
        super().__init__(
            bus,
            path,
            {
                SERVICE: {
                    "UUID": dbus.String(uuid(short)),
                    "Device": dbus.ObjectPath(device.path),
                    "Primary": dbus.Boolean(True),
                    "Includes": dbus.Array([], signature="o"),
                }
            },
        )


class Device(Exported):
    """One peripheral: its advertising, its link and its GATT database while connected."""

    def __init__(self, world, config, model):
        self.world = world
        self.config = config
        self.model = model
        self.advertising = False
        self.exported = False
        self.gatt = []
        self.chars = {}
        self.pending_connect = None
        path = ADAPTER_PATH + "/dev_" + config["address"].replace(":", "_")
        # Exported only once it is seen advertising.
        super().__init__(None, path, {DEVICE: self._device_props()})

    def _device_props(self):
        c = self.config
        return {
            "Address": dbus.String(c["address"].upper()),
            "AddressType": dbus.String("random"),
            "Name": dbus.String(c["name"]),
            "Alias": dbus.String(c["name"]),
            "Adapter": dbus.ObjectPath(ADAPTER_PATH),
            "Appearance": dbus.UInt16(self.model.appearance),
            "Paired": dbus.Boolean(False),
            "Trusted": dbus.Boolean(False),
            "Blocked": dbus.Boolean(False),
            "LegacyPairing": dbus.Boolean(False),
            "Connected": dbus.Boolean(False),
            "ServicesResolved": dbus.Boolean(False),
            "RSSI": dbus.Int16(c["rssi"]),
            "UUIDs": strings([uuid(self.model.advertised)]),
            "ManufacturerData": dbus.Dictionary({}, signature="qv"),
            "ServiceData": dbus.Dictionary({}, signature="sv"),
        }

    @property
    def connected(self):
        return bool(self.props[DEVICE]["Connected"])

    # Advertising: the adapter lists the device only while it discovers and the device is there.
    def export(self):
        if self.exported:
            return
        self.props = {DEVICE: self._device_props()}
        self.add_to_connection(self.world.bus, self.path)
        self.world.root.add(self)
        self.exported = True

    def unexport(self):
        if not self.exported:
            return
        self.drop_link()
        self.world.root.remove(self)
        self.exported = False

    def seen(self, rssi_jitter):
        if self.exported:
            self.update(DEVICE, {"RSSI": dbus.Int16(self.config["rssi"] + rssi_jitter)})

    # The link.
    @dbus.service.method(DEVICE, async_callbacks=("ok", "err"))
    def Connect(self, ok, err):
        if self.connected:
            ok()
            return
        mode = self.config["connect"]
        if not self.advertising or mode == "fail":
            later(2.0, err, bluez_error("Failed", "le-connection-abort-by-local"))
            return
        self.pending_connect = (ok, err)
        if mode == "hang":
            return
        later(0.3, self.link_up)

    def link_up(self):
        if not self.pending_connect or not self.exported:
            return
        self.update(DEVICE, {"Connected": dbus.Boolean(True)})
        self.build_gatt()
        uuids = [uuid(s["uuid"]) for s in self.model.services(self)]
        self.update(DEVICE, {"UUIDs": strings(uuids)})
        if self.model.battery1:
            self.world.root.add_interface(
                self, BATTERY, {"Percentage": dbus.Byte(self.config["battery"])}
            )
        self.update(DEVICE, {"ServicesResolved": dbus.Boolean(True)})
        ok, _ = self.pending_connect
        self.pending_connect = None
        ok()
        self.model.start(self)

    @dbus.service.method(DEVICE, async_callbacks=("ok", "err"))
    def Disconnect(self, ok, err):
        self.drop_link()
        later(0.05, ok)

    @dbus.service.method(DEVICE)
    def Pair(self):
        raise bluez_error("NotSupported", "Pairing is not supported")

    @dbus.service.method(DEVICE)
    def CancelPairing(self):
        pass

    def drop_link(self):
        if self.pending_connect:
            _, err = self.pending_connect
            self.pending_connect = None
            err(bluez_error("Failed", "Operation aborted"))
        if not self.connected:
            return
        self.model.stop(self)
        for obj in reversed(self.gatt):
            self.world.root.remove(obj)
        self.gatt, self.chars = [], {}
        if BATTERY in self.props:
            del self.props[BATTERY]
            self.world.root.InterfacesRemoved(dbus.ObjectPath(self.path), strings([BATTERY]))
        self.update(
            DEVICE, {"ServicesResolved": dbus.Boolean(False), "Connected": dbus.Boolean(False)}
        )

    def build_gatt(self):
        handle = 0x000A
        for entry in self.model.services(self):
            spath = "%s/service%04x" % (self.path, handle)
            service = Service(self.world.bus, spath, self, entry["uuid"])
            self.gatt.append(service)
            handle += 1
            for char_entry in entry["chars"]:
                cpath = "%s/char%04x" % (spath, handle)
                char = Characteristic(self.world.bus, cpath, service, char_entry)
                self.gatt.append(char)
                self.chars[char_entry["uuid"]] = char
                handle += 2
                if char_entry.get("notify"):
                    dpath = "%s/desc%04x" % (cpath, handle)
                    self.gatt.append(Descriptor(self.world.bus, dpath, char, 0x2902))
                    handle += 1
        for obj in self.gatt:
            self.world.root.add(obj)

    def notify(self, short, data):
        char = self.chars.get(short)
        if char:
            char.send(data)

    def set_battery(self, percent):
        self.config["battery"] = percent
        if BATTERY in self.props:
            self.update(BATTERY, {"Percentage": dbus.Byte(percent)})


def text(s):
    return lambda: list(s.encode())


class Sensor:
    """What all three devices share: device information and a notification timer."""

    battery1 = True

    def __init__(self):
        self.timer = None
        self.t = 0.0

    def info_service(self, device):
        c = device.config
        return {
            "uuid": 0x180A,
            "chars": [
                {"uuid": 0x2A29, "read": text(c["manufacturer"])},
                {"uuid": 0x2A26, "read": text(c["firmware"])},
                {"uuid": 0x2A27, "read": text(c["hardware"])},
            ],
        }

    def start(self, device):
        interval = device.config["interval"]

        def tick():
            self.t += interval
            self.sample(device, interval)
            return True

        self.timer = GLib.timeout_add(int(interval * 1000), tick)

    def stop(self, device):
        if self.timer:
            GLib.source_remove(self.timer)
            self.timer = None


class PowerMeter(Sensor):
    advertised = 0x1818
    appearance = 0x0484  # cycling: power sensor

    def __init__(self):
        super().__init__()
        self.turns = 0.0
        self.crank_count = 0
        self.crank_time = 0

    def services(self, device):
        return [
            {
                "uuid": 0x1818,
                "chars": [
                    {"uuid": 0x2A63, "notify": "notify"},
                    # Balance, crank revolution data, offset compensation.
                    {"uuid": 0x2A65, "read": lambda: [0x09, 0x02, 0x00, 0x00]},
                    {"uuid": 0x2A5D, "read": lambda: [0x05]},  # left crank
                    {
                        "uuid": 0x2A66,
                        "write": lambda data: self.control(device, data),
                        "notify": "indicate",
                    },
                ],
            },
            self.info_service(device),
        ]

    def sample(self, device, dt):
        cadence = 90 + 5 * math.sin(self.t / 7)
        power = int(200 + 30 * math.sin(self.t / 5))
        before = int(self.turns)
        self.turns += cadence / 60 * dt
        if int(self.turns) != before:
            # The event time of the last whole turn, in 1/1024 s.
            last_turn_at = self.t - (self.turns - int(self.turns)) / (cadence / 60)
            self.crank_count = int(self.turns) & 0xFFFF
            self.crank_time = int(last_turn_at * 1024) & 0xFFFF
        flags = 0x23  # balance of the left pedal, crank revolution data
        data = le16(flags) + le16(power) + [104] + le16(self.crank_count) + le16(self.crank_time)
        device.notify(0x2A63, data)

    def control(self, device, data):
        if data == [0x0C]:
            reply = [0x20, 0x0C, 0x01] + le16(-12)
        else:
            reply = [0x20, data[0] if data else 0, 0x02]
        later(0.5, device.notify, 0x2A66, reply)


class HeartRateStrap(Sensor):
    advertised = 0x180D
    appearance = 0x0341  # heart rate: belt

    def services(self, device):
        return [
            {
                "uuid": 0x180D,
                "chars": [
                    {"uuid": 0x2A37, "notify": "notify"},
                    {"uuid": 0x2A38, "read": lambda: [0x01]},  # chest
                ],
            },
            self.info_service(device),
        ]

    def sample(self, device, dt):
        bpm = int(125 + 10 * math.sin(self.t / 11))
        rr = int(60 / bpm * 1024)
        device.notify(0x2A37, [0x16, bpm] + le16(rr))  # contact, RR interval


class Trainer(Sensor):
    advertised = 0x1826
    appearance = 0x0480  # cycling: generic
    battery1 = False

    FEATURES = [0x86, 0x40, 0x00, 0x00, 0x0C, 0xA0, 0x00, 0x00]

    def __init__(self):
        super().__init__()
        self.in_control = False
        self.target_power = None
        self.resistance = 0
        self.spinning_down = False

    def services(self, device):
        return [
            {
                "uuid": 0x1826,
                "chars": [
                    {"uuid": 0x2ACC, "read": lambda: self.FEATURES},
                    {"uuid": 0x2AD2, "notify": "notify"},
                    {"uuid": 0x2AD6, "read": lambda: le16(0) + le16(1000) + le16(10)},
                    {"uuid": 0x2AD8, "read": lambda: le16(0) + le16(2000) + le16(1)},
                    {
                        "uuid": 0x2AD9,
                        "write": lambda data: self.control(device, data),
                        "notify": "indicate",
                    },
                    {"uuid": 0x2ADA, "notify": "notify"},
                ],
            },
            self.info_service(device),
        ]

    def sample(self, device, dt):
        speed = 0 if self.spinning_down else int((30 + 2 * math.sin(self.t / 9)) * 100)
        cadence = int((85 + 3 * math.sin(self.t / 6)) * 2)
        power = self.target_power if self.target_power is not None else 150 + self.resistance // 10
        device.notify(0x2AD2, le16(0x44) + le16(speed) + le16(cadence) + le16(power))

    def stop(self, device):
        super().stop(device)
        self.in_control = False

    # Fitness Machine Control Point: each request gets one indication, "80", its op code and a
    # result; a change also goes out as a status notification.
    LENGTHS = {0x00: 0, 0x01: 0, 0x04: 1, 0x05: 2, 0x11: 6, 0x13: 1}

    def control(self, device, data):
        op = data[0] if data else 0
        params = data[1:]
        status = None
        extra = []
        if op not in self.LENGTHS:
            result = 0x02
        elif len(params) != self.LENGTHS[op]:
            result = 0x03
        elif device.config["controlPoint"] == "not-permitted":
            result = 0x05
        elif op == 0x00:
            self.in_control, result = True, 0x01
        elif not self.in_control:
            result = 0x05
        elif op == 0x01:
            self.in_control, self.target_power, self.resistance = False, None, 0
            result, status = 0x01, [0x01]
        elif op == 0x04:
            self.resistance, self.target_power = params[0], None
            result, status = 0x01, [0x07, params[0]]
        elif op == 0x05:
            watts = int.from_bytes(bytes(params), "little", signed=True)
            self.target_power = None if watts == 0 else watts
            result, status = 0x01, [0x08] + params
        elif op == 0x11:
            self.target_power = None
            result, status = 0x01, [0x12] + params
        elif params[0] == 0x01:
            result, status = 0x01, [0x14, 0x01]
            extra = le16(1000) + le16(4000)  # from 10 up to 40 km/h
            self.spin_down(device)
        elif params[0] == 0x02:
            result = 0x01
        else:
            result = 0x03
        device.notify(0x2AD9, [0x80, op, result] + extra)
        if status:
            later(0.05, device.notify, 0x2ADA, status)

    def spin_down(self, device):
        def coasting():
            self.spinning_down = True
            device.notify(0x2ADA, [0x14, 0x04])  # stop pedalling

        def done():
            self.spinning_down = False
            device.notify(0x2ADA, [0x14, 0x02])

        later(1.0, coasting)
        later(3.0, done)


DEFAULTS = {
    "power": {
        "name": "PM Crank 0412",
        "address": "C0:FF:EE:00:04:12",
        "rssi": -55,
        "firmware": "1.4.2",
        "hardware": "B",
        "battery": 87,
    },
    "hr": {
        "name": "HR Strap 77",
        "address": "C0:FF:EE:00:00:77",
        "rssi": -62,
        "firmware": "2.0.1",
        "hardware": "1",
        "battery": 64,
    },
    "trainer": {
        "name": "FTMS Trainer 9",
        "address": "C0:FF:EE:00:00:09",
        "rssi": -70,
        "firmware": "3.1.0",
        "hardware": "A2",
        "battery": 100,
    },
}
MODELS = {"power": PowerMeter, "hr": HeartRateStrap, "trainer": Trainer}


class World:
    """The adapter, the devices and the timeline."""

    def __init__(self, bus, timeline, log_path):
        self.bus = bus
        self.log = open(log_path, "w") if log_path else None
        self.root = Root(bus)
        adapter = timeline.get("adapter", {})
        self.adapter = None
        if adapter.get("present", True):
            self.adapter = Adapter(self, bool(adapter.get("powered", True)))
            self.root.add(self.adapter)
        self.devices = {}
        for key, defaults in DEFAULTS.items():
            config = dict(
                defaults,
                appear=0.0,
                connect="ok",
                controlPoint="ok",
                interval=0.5,
                manufacturer="Test Cycling Works",
            )
            config.update(timeline.get("devices", {}).get(key, {}))
            self.devices[key] = Device(self, config, MODELS[key]())
            if config["appear"] is not None:
                later(config["appear"], self.appear, key)
        self.cues = []
        for event in timeline.get("events", []):
            if "file" in event:
                self.cues.append(event)
            else:
                later(event["at"], self.event, event["device"], event["do"])
        GLib.timeout_add(100, self.watch_cues)
        self.ticks = 0
        GLib.timeout_add(500, self.scan_tick)

    def appear(self, key):
        self.devices[key].advertising = True

    def event(self, key, action):
        device = self.devices[key]
        log("event", action, key)
        if self.log:
            self.log.write("event %s %s\n" % (action, key))
            self.log.flush()
        if action == "appear":
            device.advertising = True
        elif action == "vanish":
            device.advertising = False
            device.unexport()
        elif action == "away":
            device.advertising = False
            device.drop_link()
        elif action == "disconnect":
            device.drop_link()

    def watch_cues(self):
        for event in [e for e in self.cues if os.path.exists(e["file"])]:
            self.cues.remove(event)
            later(event.get("after", 0), self.event, event["device"], event["do"])
        return True

    def discovering(self):
        return self.adapter is not None and bool(self.adapter.props[ADAPTER]["Discovering"])

    def scan_tick(self):
        """While discovering, advertising devices appear and their signal moves a little."""
        self.ticks += 1
        if self.discovering():
            for device in self.devices.values():
                if device.advertising:
                    if device.exported:
                        device.seen((self.ticks % 5) - 2)
                    else:
                        device.export()
        return True

    def discovery_started(self):
        later(0.1, self.scan_tick)

    def record(self, device, short, data):
        key = next(k for k, d in self.devices.items() if d is device)
        line = "%s %04x %s" % (key, short, " ".join("%02X" % b for b in data))
        log("write", line)
        if self.log:
            self.log.write(line + "\n")
            self.log.flush()


class Adapter(Exported):
    def __init__(self, world, powered):
        self.world = world
        super().__init__(
            world.bus,
            ADAPTER_PATH,
            {
                ADAPTER: {
                    "Address": dbus.String("00:1A:7D:DA:71:13"),
                    "AddressType": dbus.String("public"),
                    "Name": dbus.String("fakehost"),
                    "Alias": dbus.String("fakehost"),
                    "Class": dbus.UInt32(0x000104),
                    "Powered": dbus.Boolean(powered),
                    "Discoverable": dbus.Boolean(False),
                    "DiscoverableTimeout": dbus.UInt32(180),
                    "Pairable": dbus.Boolean(False),
                    "PairableTimeout": dbus.UInt32(0),
                    "Discovering": dbus.Boolean(False),
                    "UUIDs": strings([]),
                    "Modalias": dbus.String("usb:v1D6Bp0246d0542"),
                }
            },
        )

    @dbus.service.method(ADAPTER)
    def StartDiscovery(self):
        if not self.props[ADAPTER]["Powered"]:
            raise bluez_error("NotReady", "Resource Not Ready")
        if not self.props[ADAPTER]["Discovering"]:
            self.update(ADAPTER, {"Discovering": dbus.Boolean(True)})
            self.world.discovery_started()

    @dbus.service.method(ADAPTER)
    def StopDiscovery(self):
        if not self.props[ADAPTER]["Discovering"]:
            raise bluez_error("Failed", "No discovery started")
        self.update(ADAPTER, {"Discovering": dbus.Boolean(False)})

    @dbus.service.method(ADAPTER, in_signature="a{sv}")
    def SetDiscoveryFilter(self, filter):
        pass

    @dbus.service.method(ADAPTER, out_signature="as")
    def GetDiscoveryFilters(self):
        return strings(["UUIDs", "RSSI", "Pathloss", "Transport", "DuplicateData"])

    @dbus.service.method(ADAPTER, in_signature="o")
    def RemoveDevice(self, path):
        for device in self.world.devices.values():
            if device.path == path and device.exported:
                device.unexport()
                return
        raise bluez_error("DoesNotExist", "Does Not Exist")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--timeline", help="JSON file with device overrides and events")
    parser.add_argument("--log", help="file to write control-point writes to (emptied first)")
    parser.add_argument("--ready", help="file written once org.bluez is owned")
    args = parser.parse_args()
    timeline = {}
    if args.timeline:
        with open(args.timeline) as f:
            timeline = json.load(f)

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SystemBus()
    world = World(bus, timeline, args.log)
    # Own the name only once the objects are there: a client caches its first look.
    name = dbus.service.BusName(BLUEZ, bus, do_not_queue=True)
    if args.ready:
        with open(args.ready, "w") as f:
            f.write("ready\n")
    log("owns", name.get_name())
    loop = GLib.MainLoop()
    loop.run()
    world.log and world.log.close()


if __name__ == "__main__":
    main()
