#!/usr/bin/env python3
"""Runs a headless ride that mails its files, then reads every message of the outbox back with
Python's own mail parser: the headers, the body's ride facts, and the attachments (the sample
file, then the ride's FIT and TCX files written beside it) byte-identical to the files.

usage: mail_parse.py APP SCRIPT WORKDIR
"""
import email
import email.policy
import email.utils
import json
import math
import pathlib
import re
import shutil
import subprocess
import sys

NAME = re.compile(r"^(\d{14})-(\d{14})(?:-(\d+))?\.eml$")
# What a ride's message attaches, in order, beside the ride's sample file.
ATTACHED = [(".csv", "text/csv"), (".fit", "application/vnd.ant.fit"),
            (".tcx", "application/vnd.garmin.tcx+xml")]


def fail(message):
    """Ends the run with the message, after the name of the script that runs (the ride files'
    end-to-end check uses these checks too)."""
    sys.exit(f"{pathlib.Path(sys.argv[0]).stem}: {message}")


def check(condition, message):
    if not condition:
        fail(message)


# What the end-to-end runs may not print: a message of the QML engine (it names its source as
# file.qml:line) or a complaint of fontconfig.
BROKEN_VIEW = re.compile(r"[A-Za-z0-9_]\.qml:\d+|Fontconfig warning")


def check_run(run, what):
    """A headless run that went to its end without a word from a broken view."""
    check(run.returncode == 0, f"{what}: script failed ({run.returncode}):\n{run.stderr}")
    check(not BROKEN_VIEW.search(run.stderr), f"{what}: QML or font messages:\n{run.stderr}")


def time_text(seconds):
    s = int(seconds)
    return f"{s // 3600}:{s // 60 % 60:02d}:{s % 60:02d}"


def km_text(km):
    hundredths = math.floor(round(km * 100, 9))
    return f"{hundredths // 100}.{hundredths % 100:02d}".rstrip("0").rstrip(".") + " km"


def number_text(x):
    """The shortest form of a stored number: 180, not 180.0."""
    return str(int(x)) if float(x).is_integer() else repr(float(x))


def history_date(stamp):
    """The start as the history row writes it: 2019/03/14   4:22  p.m."""
    hour = int(stamp[8:10])
    shown, half = (hour - 12, "p.m") if hour > 12 else (hour, "a.m")
    return f"{stamp[0:4]}/{stamp[4:6]}/{stamp[6:8]}   {shown}:{stamp[10:12]}  {half}"


def stored_ride(data, stamp):
    """The record of the ride that the sample file `stamp`.csv belongs to."""
    document = json.loads((data / "qwerty").read_text())
    for history in ("myRecord", "myTrainRecord"):
        for record in document.get(history, []):
            if record.get("date") == stamp:
                return record
    fail(f"no stored ride {stamp}")


def ride_facts(record):
    """The body's lines, in English and kilometres, from the stored record."""
    ftp = record.get("FTP", 0) > 0
    return [f"Date: {history_date(record['date'])}",
            f"Distance: {km_text(record['distance'])}",
            f"Time: {time_text(record['time'])}",
            f"Paused: {time_text(record['pasueTime'])}",
            f"Average power: {number_text(record['avgPower'])} W",
            "Normalized Power: " + (number_text(record["NormalizedPower"]) + " W" if ftp
                                    else "---"),
            "TSS: " + (number_text(record["TrainingStressScore"]) if ftp else "---")]


def check_message(path, csv_path, send_stamp):
    raw = path.read_bytes()
    message = email.message_from_bytes(raw, policy=email.policy.default)
    for part in message.walk():
        check(not part.defects, f"{path.name}: defects {part.defects}")
    check(message["MIME-Version"] == "1.0", f"{path.name}: MIME-Version")
    check(message.get_content_type() == "multipart/mixed", f"{path.name}: not multipart/mixed")
    for header in ("From", "To"):
        addresses = message[header].addresses
        check(len(addresses) == 1 and "@" in addresses[0].addr_spec, f"{path.name}: {header}")
    sent = email.utils.parsedate_to_datetime(message["Date"])
    check(sent.tzinfo is not None, f"{path.name}: Date without a zone")
    check(sent.astimezone().strftime("%Y%m%d%H%M%S") == send_stamp,
          f"{path.name}: Date {message['Date']} is not the send time {send_stamp}")
    check(re.fullmatch(r"<[^<>@\s]+@[^<>@\s]+>", message["Message-ID"]),
          f"{path.name}: Message-ID {message['Message-ID']}")

    stamp = csv_path.stem
    date = f"{stamp[0:4]}-{stamp[4:6]}-{stamp[6:8]} {stamp[8:10]}:{stamp[10:12]}:{stamp[12:14]}"
    check(date in message["Subject"], f"{path.name}: Subject {message['Subject']}")

    parts = list(message.iter_parts())
    check(len(parts) == 1 + len(ATTACHED), f"{path.name}: {len(parts)} parts")
    body = parts[0]
    check(body.get_content_type() == "text/plain" and body.get_content_charset() == "utf-8",
          f"{path.name}: body is {body['Content-Type']}")
    facts = [stamp] + ride_facts(stored_ride(csv_path.parent, stamp))
    text = body.get_content()
    for fact in facts:
        check(fact in text, f"{path.name}: body lacks {fact!r}:\n{text}")

    for attachment, (suffix, content_type) in zip(parts[1:], ATTACHED):
        file = csv_path.with_suffix(suffix)
        what = f"{path.name}: {file.name}"
        check(attachment.get_content_type() == content_type, f"{what}: type")
        check(attachment.get_content_disposition() == "attachment", f"{what}: disposition")
        check(attachment.get_filename() == file.name, f"{what}: name")
        check(attachment["Content-Transfer-Encoding"] == "base64", f"{what}: not base64")
        check(attachment.get_payload(decode=True) == file.read_bytes(), f"{what}: differs")
        encoded = attachment.get_payload().splitlines()
        check(all(len(line) <= 76 for line in encoded), f"{what}: base64 line over 76")
        check(all(len(line) == 76 for line in encoded[:-1] if line), f"{what}: short line")
    return message["Message-ID"]


def main():
    app, script, work = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    shutil.rmtree(work, ignore_errors=True)
    data = work / "data"
    data.mkdir(parents=True)
    run = subprocess.run([app, "--headless", "--script", script, "--data-dir", str(data),
                          "--clock", "2026-03-02T10:00:00"],
                         cwd=work, capture_output=True, text=True)
    check_run(run, "mail.script")

    rides = sorted(data.glob("*.csv"))
    check(len(rides) == 1, f"expected one ride file, found {rides}")
    ride = rides[0]
    mails = sorted((data / "outbox").iterdir())
    names = [NAME.match(m.name) for m in mails]
    check(len(mails) == 3 and all(names), f"outbox holds {[m.name for m in mails]}")
    check(all(n.group(1) == ride.stem for n in names), "a message is not named by the ride")
    check(len({(n.group(2), n.group(3)) for n in names}) == 3, "send stamps not unique")
    ids = {check_message(m, ride, n.group(2)) for m, n in zip(mails, names)}
    check(len(ids) == 3, "Message-IDs not unique")
    print(f"mail_parse: {len(mails)} messages read back with {ride.stem}.csv, .fit and .tcx")


if __name__ == "__main__":
    main()
