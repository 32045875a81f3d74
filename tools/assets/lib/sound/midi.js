// Standard MIDI files, as the synthesiser reads them.

const TICKS_PER_BEAT = 500; // at MIDI's default tempo, a tick is then a millisecond
const DRUM_CHANNEL = 9;
const STATUS = { noteOff: 0x80, noteOn: 0x90, control: 0xb0, program: 0xc0 };
const CONTROL = { volume: 7, pan: 10, reverb: 91 };
const END_OF_TRACK = [0xff, 0x2f, 0];

function variableLength(number) {
  const bytes = [number & 0x7f];
  while ((number >>= 7) > 0) bytes.unshift(0x80 | (number & 0x7f));
  return bytes;
}

function chunk(name, bytes) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(bytes.length);
  return Buffer.concat([Buffer.from(name), length, Buffer.from(bytes)]);
}

function eventsOf({ instrument: { program, volume = 100, pan = 0 }, notes }, channel) {
  const event = (seconds, status, ...data) => ({
    tick: Math.round(seconds * 1000),
    bytes: [status | channel, ...data],
  });
  return [
    event(0, STATUS.program, program),
    event(0, STATUS.control, CONTROL.volume, volume),
    event(0, STATUS.control, CONTROL.pan, Math.round(64 + 63 * pan)),
    event(0, STATUS.control, CONTROL.reverb, 100),
    // Ends come first, so that a repeated key is released before it is struck again.
    ...notes.map(({ end, key }) => event(end, STATUS.noteOff, key, 0)),
    ...notes.map(({ start, key, velocity }) => event(start, STATUS.noteOn, key, velocity)),
  ];
}

/** A file `seconds` long. Each player is `{instrument, notes}`, each note `{key, velocity, start, end}` in seconds. */
export function midiFile(players, seconds) {
  const events = players
    .flatMap((player, i) => eventsOf(player, i < DRUM_CHANNEL ? i : i + 1))
    .concat({ tick: Math.round(seconds * 1000), bytes: END_OF_TRACK })
    .sort((a, b) => a.tick - b.tick);
  const delayOf = (i) => events[i].tick - (events[i - 1]?.tick ?? 0);
  const track = events.flatMap(({ bytes }, i) => [...variableLength(delayOf(i)), ...bytes]);
  const header = [0, 0, 0, 1, TICKS_PER_BEAT >> 8, TICKS_PER_BEAT & 0xff]; // format 0, one track
  return Buffer.concat([chunk('MThd', header), chunk('MTrk', track)]);
}
