/*
 * Sends the "mail" command to a simulated host, or calls MailOutbox directly, and checks what
 * lands in the data directory's "outbox" folder. A file name goes through the name and file
 * checks, the matching activity files are attached, and the message is written under a name made
 * of the sample file's stem and the sending time. After that it is opened by address or handed to
 * a composer, and a "mailed" event reports the outcome. The wall clock is set by hand wherever a
 * name or date is compared.
 */
#include "host/mailoutbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "core/ridefixture.h"
#include "host/mimemessage.h"
#include "hosttest.h"

namespace sw::test {
namespace {

using nlohmann::json;

constexpr const char* kHeader = "secs,cad,hr,km,km/h,power,balance,lon,lat\n";
// The wall clock takes milliseconds; send() and mailDate() take the same moment in seconds,
// 1709294400.
constexpr double kMarch1Noon = 1709294400000;  // 2024-03-01 12:00:00 UTC, in ms

void writeFile(const std::filesystem::path& path, const std::string& text) {
    // Binary, as in readFile, so that line ends are not translated and the \r\n of a message can
    // be compared.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A missing outbox sets `ec` and gives an empty list instead of an exception. The names are sorted
// because a directory is listed in no fixed order.
std::vector<std::string> outboxNames(const std::filesystem::path& dataDir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dataDir / "outbox", ec), end; !ec && it != end;
         it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(MailOutbox, RefusesAnythingButAPlainFileOfTheDataDirectory) {
    HostHarness h;
    // A real file next to the data directory, so an absolute path or a link to it would find
    // something to send if it were followed.
    const std::filesystem::path outside = h.dataDir.parent_path() / "spokewise-outside.csv";
    writeFile(outside, kHeader);
    std::filesystem::create_directories(h.dataDir / "sub");
    // The refused names belong to files that exist, so each refusal has to come from the rule
    // itself and not from a file that is not there.
    writeFile(h.dataDir / "sub" / "20240301120000.csv", kHeader);
    writeFile(h.dataDir / ".hidden.csv", kHeader);
    writeFile(h.dataDir / "a..csv", kHeader);
    // On POSIX systems a backslash is an ordinary character in a file name, so this makes one
    // file, and the name is still refused as if it held a path.
    writeFile(h.dataDir / "x\\y.csv", kHeader);
    writeFile(h.dataDir / "line\nbreak.csv", kHeader);
    std::filesystem::create_directories(h.dataDir / "folder.csv");
    std::filesystem::create_symlink(outside, h.dataDir / "link.csv");

    struct Case {
        std::optional<json> payload;
        const char* reason;
    };
    // The rules on the name come before the look at the disk, and the first that fits gives the
    // reason: ".." is refused for its two dots, not for starting with one. The name with a NUL
    // inside is built with its length, 23, because a plain literal would end at ".csv" and lose
    // the part to be refused.
    const Case cases[] = {
        {json(""), "the name is empty"},
        {std::nullopt, "the name is empty"},
        {json("sub/20240301120000.csv"), "path separator"},
        {json(outside.string()), "path separator"},
        {json("x\\y.csv"), "path separator"},
        {json(".."), "\"..\""},
        {json("a..csv"), "\"..\""},
        {json("."), "starts with a dot"},
        {json(".hidden.csv"), "starts with a dot"},
        {json("line\nbreak.csv"), "control character"},
        {json(std::string("20240301120000.csv\0.txt", 23)), "control character"},
        {json("20240301120000.csv"), "no such file"},
        {json(12), "no such file"},
        {json("folder.csv"), "not a regular file"},
        {json("link.csv"), "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload ? c.payload->dump() : "absent");
        ::testing::internal::CaptureStderr();
        h.host.command("mail", c.payload);
        const std::string err = ::testing::internal::GetCapturedStderr();
        // One line even for the name with a line break in it, so a name cannot split the message
        // into two.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("mail not written: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        // The app is told the reason too.
        const auto reports = h.of("mailed");
        // Events pile up over the loop, so the last report is the one of this case.
        ASSERT_FALSE(reports.empty());
        const auto report = MailReport::decode(reports.back().kt);
        ASSERT_TRUE(report);
        EXPECT_FALSE(report->written);
        EXPECT_NE(report->text.find(c.reason), std::string::npos) << report->text;
    }
    // A refusal happens before anything is created, so not even the folder appears.
    EXPECT_FALSE(std::filesystem::exists(h.dataDir / "outbox"));
    EXPECT_TRUE(h.runtime.openedUrls().empty());
}

TEST(MailOutbox, MessagesLeftHalfWrittenByAnEarlierRunAreRemoved) {
    // The harness starts first, on an empty directory, so its own host has nothing to clear away
    // and the removal below is the work of `again`.
    HostHarness h;
    const std::filesystem::path outbox = h.dataDir / "outbox";
    std::filesystem::create_directories(outbox);
    for (const char* name : {"a.eml.saving", "b.eml.saving", "c.txt.saving"})
        writeFile(outbox / name, "From: ");
    // Two minutes, to be well past the one-minute limit. "b.eml.saving" keeps its fresh time, and
    // "c.txt.saving" is old but does not have the ".eml.saving" ending.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    std::filesystem::last_write_time(outbox / "a.eml.saving", old);
    std::filesystem::last_write_time(outbox / "c.txt.saving", old);
    // Building the outbox is enough to trigger the removal; nothing is sent.
    MailOutbox again(h.dataDir);
    EXPECT_FALSE(std::filesystem::exists(outbox / "a.eml.saving"));
    EXPECT_TRUE(std::filesystem::exists(outbox / "b.eml.saving")) << "not a minute old";
    EXPECT_TRUE(std::filesystem::exists(outbox / "c.txt.saving")) << "not ours";
}

TEST(MailOutbox, AComposerGetsTheRidesFilesAndTheMessageInsteadOfTheAddress) {
    HostHarness h;
    h.runtime.wallClock().setMs(kMarch1Noon);
    for (const char* name : {"20240301110000.csv", "20240301110000.fit", "20240301110000.tcx"})
        writeFile(h.dataDir / name, kHeader);
    std::vector<std::vector<std::filesystem::path>> composed;
    h.host.setMailComposer([&](const std::vector<std::filesystem::path>& attachments,
                               const std::filesystem::path& message) {
        composed.push_back(attachments);
        // The message path is added behind the attachments, so one comparison covers the files,
        // their order and the message.
        composed.back().push_back(message);
    });
    h.send("mail", "20240301110000.csv");

    // The composer is given absolute paths, whatever form the data directory was given in.
    const std::filesystem::path dir = std::filesystem::absolute(h.dataDir);
    // Written to the outbox all the same; nothing opened by address.
    EXPECT_EQ(outboxNames(h.dataDir),
              std::vector<std::string>{"20240301110000-20240301120000.eml"});
    EXPECT_TRUE(h.runtime.openedUrls().empty());
    EXPECT_EQ(composed, (std::vector<std::vector<std::filesystem::path>>{
                            {dir / "20240301110000.csv", dir / "20240301110000.fit",
                             dir / "20240301110000.tcx",
                             dir / "outbox" / "20240301110000-20240301120000.eml"}}));
}

TEST(MailOutbox, MailingARideTwiceKeepsBothMessages) {
    HostHarness h;
    h.runtime.wallClock().setMs(kMarch1Noon);
    writeFile(h.dataDir / "20240301110000.csv", std::string(kHeader) +
                                                    "1,80,120,0.01,20,150,50,13.4,52.5\n"
                                                    "605,88,140,12.3456,22,180,49,13.5,52.6\n");
    // Two sends in one second, one a second later, and one in a later run of the app.
    h.send("mail", "20240301110000.csv");
    h.send("mail", "20240301110000.csv");
    h.runtime.wallClock().advance(1000);
    h.send("mail", "20240301110000.csv");
    {
        // The directory has to be passed here: the default argument would call freshDirectory with
        // the same name in the same test and wipe the outbox under test. The new host knows
        // nothing of the earlier sends, so its "-3" shows that taken names are looked up on disk.
        HostHarness later(1, h.dataDir);
        later.runtime.wallClock().setMs(kMarch1Noon);
        later.send("mail", "20240301110000.csv");
    }

    // In sorted order, where "-" comes before ".", so the numbered names stand ahead of the plain
    // one.
    const std::vector<std::string> want{
        "20240301110000-20240301120000-2.eml", "20240301110000-20240301120000-3.eml",
        "20240301110000-20240301120000.eml", "20240301110000-20240301120001.eml"};
    EXPECT_EQ(outboxNames(h.dataDir), want);
    const std::filesystem::path outbox = std::filesystem::absolute(h.dataDir / "outbox");
    // Three addresses for four messages: the fourth was opened in the later harness, which has a
    // runtime of its own.
    EXPECT_EQ(h.runtime.openedUrls(),
              (std::vector<std::string>{
                  "file://" + (outbox / "20240301110000-20240301120000.eml").string(),
                  "file://" + (outbox / "20240301110000-20240301120000-2.eml").string(),
                  "file://" + (outbox / "20240301110000-20240301120001.eml").string()}));

    const std::string first = readFile(outbox / "20240301110000-20240301120000.eml");
    // The Message-ID repeats the message's file name without ".eml", and the subject takes its
    // date from the sample file's name, 11:00, not from the sending time.
    for (const char* part :
         {"Date: Fri, 01 Mar 2024 12:00:00 +0000\r\n",
          "Message-ID: <20240301110000-20240301120000@spokewise.invalid>\r\n",
          "Subject: Spokewise ride 2024-03-01 11:00:00\r\n", "filename=\"20240301110000.csv\""}) {
        EXPECT_NE(first.find(part), std::string::npos) << part << " in\n" << first;
    }
    std::vector<std::string> reports;
    for (const auto& e : h.of("mailed")) reports.push_back(e.kt);
    EXPECT_EQ(reports, (std::vector<std::string>{"OK,20240301110000-20240301120000.eml",
                                                 "OK,20240301110000-20240301120000-2.eml",
                                                 "OK,20240301110000-20240301120001.eml"}));
    // The number is part of the Message-ID too; with equal ids a mail program could take the two
    // messages for one.
    const std::string second = readFile(outbox / "20240301110000-20240301120000-2.eml");
    EXPECT_NE(second.find("<20240301110000-20240301120000-2@spokewise.invalid>"),
              std::string::npos);
}

// A ride's activity files go with its sample file only when each is a plain regular file of
// the data directory under the sample file's stem.
TEST(MailOutbox, RideAttachmentsAddTheActivityFilesThatAreThere) {
    const std::filesystem::path dir = freshDirectory("attach");
    const std::filesystem::path outside = dir.parent_path() / "spokewise-outside.fit";
    writeFile(outside, "outside");
    for (const char* name :
         {"20240301110000.csv", "20240301110000.fit", "20240301110000.tcx", "20240301120000.csv",
          "20240301120000.tcx", "20240301130000.csv", "notes.txt", "notes.fit"})
        writeFile(dir / name, "x");
    // A folder and a link carry the right names for this ride, so a check of the name alone would
    // attach them.
    std::filesystem::create_directories(dir / "20240301130000.tcx");
    std::filesystem::create_symlink(outside, dir / "20240301130000.fit");

    struct Case {
        const char* sampleFile;
        std::vector<std::string> files;
    };
    // The sample file is listed first without a look at the disk: ".csv" was never created and
    // still comes back. "notes.fit" exists, but "notes.txt" is not a .csv file, so nothing is
    // added to it.
    const Case cases[] = {
        {"20240301110000.csv", {"20240301110000.csv", "20240301110000.fit", "20240301110000.tcx"}},
        {"20240301120000.csv", {"20240301120000.csv", "20240301120000.tcx"}},
        {"20240301130000.csv", {"20240301130000.csv"}},  // a link and a folder stay behind
        {"notes.txt", {"notes.txt"}},
        {".csv", {".csv"}},
        {"../20240301110000.csv", {"../20240301110000.csv"}},  // send refuses it
    };
    const MailOutbox outbox(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sampleFile);
        std::vector<std::string> files;
        for (const MailAttachment& a : outbox.rideAttachments(c.sampleFile))
            files.push_back(a.file);
        EXPECT_EQ(files, c.files);
    }
    const std::vector<MailAttachment> all = outbox.rideAttachments("20240301110000.csv");
    // The order is fixed as sample file, .fit, .tcx, so the types can be checked by index.
    EXPECT_EQ(all[0].mimeType, "text/csv");
    EXPECT_EQ(all[1].mimeType, "application/vnd.ant.fit");
    EXPECT_EQ(all[2].mimeType, "application/vnd.garmin.tcx+xml");
}

// The body's facts come from the stored ride, in the rider's units and language, never from
// the sample file: a GPS-only ride logs no line, and a line's seconds count pauses too.
TEST(MailOutbox, BodyGivesTheFactsOfTheStoredRide) {
    struct Case {
        const char* label;
        const char* language;
        bool miles;
        double ftp;
        const char* facts;
    };
    // Without an FTP both Normalized Power and TSS become "---", although the record holds 190 and
    // 25.2. In miles, 0.25 km is 0.155 mi and is printed as 0.15.
    const Case cases[] = {
        {"English", "en", false, 200,
         "Date: 2024/03/01   11:00  a.m\r\nDistance: 0.25 km\r\nTime: 0:00:30\r\n"
         "Paused: 0:00:20\r\nAverage power: 180 W\r\nNormalized Power: 190 W\r\n"
         "TSS: 25.2\r\n"},
        {"miles, no FTP", "en", true, 0,
         "Distance: 0.15 mi\r\nTime: 0:00:30\r\nPaused: 0:00:20\r\nAverage power: 180 W\r\n"
         "Normalized Power: ---\r\nTSS: ---\r\n"},
        {"German", "de", false, 200,
         "Datum: 2024/03/01   11:00  a.m\r\nDistanz: 0.25 km\r\nZeit: 0:00:30\r\n"
         "Pausiert: 0:00:20\r\nDurchschnittsleistung: 180 W\r\n"
         "Normalisierte Leistung: 190 W\r\nTSS: 25.2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HostHarness h;
        h.runtime.wallClock().setMs(kMarch1Noon);
        // The file holds its header and no sample, so any figure found in the body must have come
        // from the lookup.
        writeFile(h.dataDir / "20240301110000.csv", kHeader);  // no power or trainer sample
        RideMailView view;
        view.record.date = "20240301110000";
        view.record.time = 30;
        view.record.pasueTime = 20;
        view.record.distance = 0.25;
        view.record.avgPower = 180;
        view.record.NormalizedPower = 190;
        view.record.TrainingStressScore = 25.2;
        view.record.FTP = c.ftp;
        view.miles = c.miles;
        view.lang.initial(c.language);
        // The host asks by the sample file's name; a wrong name would get nothing back and the
        // facts would be missing.
        h.host.setRideLookup([&](const std::string& file) -> std::optional<RideMailView> {
            if (file == "20240301110000.csv") return view;
            return std::nullopt;
        });
        h.send("mail", "20240301110000.csv");
        const std::string text =
            readFile(h.dataDir / "outbox" / "20240301110000-20240301120000.eml");
        // The facts are searched as one block, so their order and line ends count as well as the
        // figures.
        EXPECT_NE(text.find(c.facts), std::string::npos) << text;
    }
}

TEST(MailOutbox, NamesBeyondPlainAsciiAreEncodedInTheHeaders) {
    const std::filesystem::path dir = freshDirectory("utf8");
    // Quotes and a two-byte UTF-8 letter in one name: the quotes would end a quoted parameter
    // early, and the letter may not stand raw in a header.
    const std::string name = "Fahrt \"\xC3\xBC\".csv";
    writeFile(dir / name, kHeader);
    const std::filesystem::path message =
        MailOutbox(dir).send({{name, "text/csv"}}, 1709294400).message;
    // An empty path is how a failed send shows, so the file is read only after this check.
    ASSERT_FALSE(message.empty());
    const std::string text = readFile(message);
    // Encoded words (RFC 2047) and parameter values (RFC 2231) as Python's email package
    // decodes them back to the name.
    for (const char* part :
         {"Subject: =?UTF-8?B?U3Bva2V3aXNlIHJpZGUgRmFocnQgIsO8Ig==?=\r\n",
          "name*=UTF-8''Fahrt%20%22%C3%BC%22.csv\r\n",
          "filename*=UTF-8''Fahrt%20%22%C3%BC%22.csv\r\n",
          "Message-ID: <Fahrt=20=22=C3=BC=22-20240301120000@spokewise.invalid>"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    }
}

TEST(MimeMessage, DateCarriesTheLocalOffset) {
    struct Case {
        const char* zone;
        const char* date;
    };
    // POSIX zone strings count hours west of Greenwich, so "CET-1" is +0100 and "EST5" is -0500.
    // In "NST3:30" the sign holds for the minutes too, giving -0330, and "LINT-14" moves the
    // weekday and the date on to Saturday.
    const Case cases[] = {
        {"UTC0", "Fri, 01 Mar 2024 12:00:00 +0000"},
        {"CET-1", "Fri, 01 Mar 2024 13:00:00 +0100"},
        {"EST5", "Fri, 01 Mar 2024 07:00:00 -0500"},
        {"NST3:30", "Fri, 01 Mar 2024 08:30:00 -0330"},
        {"ACST-9:30", "Fri, 01 Mar 2024 21:30:00 +0930"},
        {"LINT-14", "Sat, 02 Mar 2024 02:00:00 +1400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        ridefx::ScopedTimeZone zone(c.zone);
        EXPECT_EQ(mailDate(1709294400), c.date);
    }
}

}  // namespace
}  // namespace sw::test
