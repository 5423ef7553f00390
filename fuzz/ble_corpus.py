#!/usr/bin/env python3
"""Writes the seeds of fuzz_ble into fuzz/corpus/ble: the notification sequences of the sensor
sequence tests, and every flag combination of each profile with all its announced fields, in
files of at most 4000 bytes (the fuzzer's longest input is 4096). Each record is
[what] [seconds in quarters] [length] [bytes], `what` as fuzz/ble_fuzz.cpp reads it."""
import os
import random
import struct

METER, TRAINER_CP, TRAINER_BIKE, STRAP, BATTERY, CSC, RELINK, CIRCUMFERENCE, TICK = range(9)
here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "ble")
rng = random.Random(23)


def record(what, quarters, data):
    return bytes([what, quarters, len(data)]) + bytes(data)


def u16(v):
    return list(struct.pack("<H", v & 0xFFFF))


def u32(v):
    return list(struct.pack("<I", v & 0xFFFFFFFF))


def some(n):
    return [rng.randrange(256) for _ in range(n)]


def sequences():
    ibd = lambda speed: [0x40, 0x00] + u16(speed) + u16(200)
    wheel = lambda revs, t: [0x10, 0x00, 0xC8, 0x00] + u32(revs) + u16(t)
    crank = lambda revs, t: [0x20, 0x00, 0xC8, 0x00] + u16(revs) + u16(t)
    out = {}
    out["trainer-bike-data-33s"] = [record(TRAINER_BIKE, 4, ibd(3050)) for _ in range(33)]
    out["trainer-wheel-restarts"] = [
        record(TRAINER_CP, 4, wheel(1000000, 2048)),
        record(TRAINER_CP, 4, wheel(1000004, 4096)),
        record(TRAINER_CP, 4, wheel(2, 100)),  # switched off and on
        record(TRAINER_CP, 4, wheel(6, 2148)),
        record(TRAINER_CP, 4, wheel(0xFFFFFFFE, 4196)),
        record(TRAINER_CP, 4, wheel(2, 6244)),
        record(TRAINER_CP, 160, wheel(162, 6244 + 40 * 2048)),  # a 40 s dropout
        record(TRAINER_CP, 4, wheel(166, 6244 + 41 * 2048)),
        record(TRAINER_CP, 1, wheel(166, 6244 + 41 * 2048)),  # repeated events
        record(TRAINER_CP, 1, wheel(166, 6244 + 41 * 2048)),
    ]
    out["trainer-made-up-then-own-and-relinked"] = (
        [record(TRAINER_BIKE, 4, ibd(3050)) for _ in range(20)]
        + [record(RELINK, 20, []), record(TRAINER_BIKE, 4, ibd(3050))]
        + [record(TRAINER_CP, 4, wheel(5000000 + 4 * i, 2048 * i)) for i in range(5)]
        + [record(TRAINER_BIKE, 1, [0x44, 0x00, 0xB8, 0x0B, 0xFF, 0xFF, 0xC8, 0x00])]
    )
    out["trainer-tiny-wheel"] = [record(CIRCUMFERENCE, 0, u16(1))] + [
        record(TRAINER_BIKE, 4, ibd(3050)) for _ in range(40)
    ]
    out["meter-stop-and-dropout"] = (
        [record(METER, 4, crank(0, 0)), record(METER, 4, crank(1, 1024))]
        + [record(METER, 4, crank(1, 1024)) for _ in range(64)]
        + [record(METER, 4, crank(2, 66 * 1024)), record(METER, 4, crank(3, 67 * 1024))]
        + [record(METER, 255, []), record(METER, 145, crank(103, 37888))]
        + [record(METER, 4, [0x00, 0x00, 0xC8, 0x00]), record(METER, 4, [0x01, 0x00, 0xC8, 0x00, 0xFF])]
        + [record(TICK, 4, []) for _ in range(6)]
    )
    out["strap-contact"] = [
        record(STRAP, 4, [f, 0x8C]) for f in (0x04, 0x06, 0x00, 0x02, 0x05)
    ] + [record(BATTERY, 4, [87]), record(BATTERY, 4, [101])]
    return out


def combinations(what, flag_bytes, head, fields, inverted=()):
    """Every subset of `fields` (flag bit, byte count), each a record with those fields."""
    records = []
    for subset in range(1 << len(fields)):
        flags, body = 0, list(head)
        for i, (bit, size) in enumerate(fields):
            present = subset >> i & 1
            if present != (bit in inverted):
                flags |= 1 << bit
            if present:
                body += some(size)
        data = list(flags.to_bytes(flag_bytes, "little")) + body
        records.append(record(what(subset), 1, data))
    return records


def profiles():
    out = {}
    # Cycling power: the reference bits and offset compensation vary with the subset; a meter
    # and a trainer take turns.
    cps = [(0, 1), (2, 2), (4, 6), (5, 4), (6, 4), (7, 4), (8, 3), (9, 2), (10, 2), (11, 2)]
    out["cycling-power"] = combinations(lambda s: METER if s % 2 else TRAINER_CP, 2, some(2), cps)
    ibd = [(0, 2), (1, 2), (2, 2), (3, 2), (4, 3), (5, 2), (6, 2), (7, 2), (8, 5), (9, 1),
           (10, 1), (11, 2), (12, 2)]
    out["indoor-bike-data"] = combinations(lambda s: TRAINER_BIKE, 2, [], ibd, inverted=(0,))
    hr = [(0, 1), (3, 2), (4, 6)]
    out["heart-rate"] = combinations(lambda s: STRAP, 1, some(1), hr)
    out["speed-and-cadence"] = combinations(lambda s: CSC, 1, [], [(0, 6), (1, 4)])
    # Decoders only (`what` 255 ticks the clock): control-point requests and responses,
    # status, feature and texts.
    other = []
    for op, size in ((0x00, 0), (0x01, 0), (0x04, 1), (0x05, 2), (0x11, 6), (0x13, 1)):
        other.append(record(TICK, 0, [op] + some(size)))
    for op in (0x00, 0x04, 0x05, 0x11, 0x13):
        for result in range(0, 7):
            other.append(record(TICK, 0, [0x80, op, result] + (some(4) if op == 0x13 else [])))
    for result in range(0, 6):
        other.append(record(TICK, 0, [0x20, 0x0C, result] + some(2)))
    for code, size in ((0x01, 0), (0x02, 1), (0x07, 1), (0x08, 2), (0x11, 10), (0x12, 6),
                       (0x13, 2), (0x14, 1), (0x15, 2), (0xFF, 0)):
        other.append(record(TICK, 0, [code] + some(size)))
    other.append(record(TICK, 0, some(8)))
    other.append(record(TICK, 0, list(b"Orvane\n") + [0, 0xFF]))
    other.append(record(TICK, 0, [0x43, 0xC3]))
    out["control-status-feature-texts"] = other
    return out


def write(name, records):
    chunk, index = b"", 0
    for r in records:
        if len(chunk) + len(r) > 4000:
            open(os.path.join(here, f"{name}-{index:02d}"), "wb").write(chunk)
            chunk, index = b"", index + 1
        chunk += r
    if chunk:
        open(os.path.join(here, f"{name}-{index:02d}" if index else name), "wb").write(chunk)


os.makedirs(here, exist_ok=True)
for f in os.listdir(here):
    os.remove(os.path.join(here, f))
for name, records in {**sequences(), **profiles()}.items():
    write(name, records)
