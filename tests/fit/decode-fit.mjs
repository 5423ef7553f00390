// Decodes a FIT file with the official FIT SDK and prints what the tests check, as JSON:
// whether it is FIT and passes the integrity check (sizes and CRCs), the decoder's errors,
// and every message by kind. Times stay FIT seconds and enums their profile names.
import { readFileSync } from "node:fs";
import { Decoder, Stream } from "@garmin/fitsdk";

const bytes = readFileSync(process.argv[2]);
const decoder = new Decoder(Stream.fromBuffer(bytes));
const isFIT = decoder.isFIT();
const integrity = decoder.checkIntegrity();
const { messages, errors } = decoder.read({ convertDateTimesToDates: false });
const text = JSON.stringify(
    { isFIT, integrity, errors: errors.map(String), messages },
    (_, value) => (typeof value === "bigint" ? Number(value) : value),
);
process.stdout.write(text + "\n");
