// From notes to MP3: FluidSynth plays them, the level is set here, SoX packs and LAME encodes.
//
// A sound is `{channels, samples}`, its samples interleaved and full scale at 1.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { midiFile } from './midi.js';

const RATE = 44100;
const KILOBITS = 96;
const SOUND_BANK = process.env.DUPLAVO_SOUND_BANK ?? '/usr/share/sounds/sf3/FluidR3Mono_GM.sf3';
const HIGHEST_PEAK = 0.89; // one decibel to spare, since decoding overshoots a little
const ONSET_SHARE = 0.01; // a sound has begun when it reaches this share of its peak
const ROOM = { 'room-size': 0.62, damp: 0.45, width: 0.9, level: 0.55 };

const run = (program, options, input) => execFileSync(program, options, { input, stdio: 'pipe', maxBuffer: Infinity });
const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

/** The first `seconds` of what the players play (see `midiFile`), in stereo; in a soft room unless `dry`. */
export function synthesise(players, seconds, { dry = false } = {}) {
  // Without its bank FluidSynth would play silence and report success.
  if (!existsSync(SOUND_BANK)) throw new Error(`no sound bank at ${SOUND_BANK}; DUPLAVO_SOUND_BANK can name it`);
  const settings = [
    'synth.dynamic-sample-loading=1', // unpacking the whole bank takes longer than playing a piece
    'synth.lock-memory=0',
    'synth.chorus.active=0',
    `synth.reverb.active=${dry ? 0 : 1}`,
    ...Object.entries(ROOM).map(([name, value]) => `synth.reverb.${name}=${value}`),
    'audio.file.type=raw',
    'audio.file.format=float',
  ].flatMap((setting) => ['-o', setting]);

  const folder = mkdtempSync(join(tmpdir(), 'duplavo-sound-'));
  try {
    const [score, take] = [join(folder, 'score.mid'), join(folder, 'take.raw')];
    writeFileSync(score, midiFile(players, seconds));
    run('fluidsynth', ['-niq', '-r', `${RATE}`, ...settings, '-F', take, SOUND_BANK, score]);
    return excerpt({ channels: 2, samples: new Float32Array(Uint8Array.from(readFileSync(take)).buffer) }, 0, seconds);
  } finally {
    rmSync(folder, { recursive: true });
  }
}

export function excerpt({ channels, samples }, from, seconds) {
  const index = (time) => Math.round(time * RATE) * channels;
  return { channels, samples: samples.subarray(index(from), index(from + seconds)) };
}

/** A stereo sound in one channel, without the silence before it. */
export function effect({ samples }) {
  const mono = samples.subarray(0, samples.length / 2).map((_, i) => (samples[2 * i] + samples[2 * i + 1]) / 2);
  const threshold = ONSET_SHARE * peakOf(mono);
  return { channels: 1, samples: mono.subarray(mono.findIndex((sample) => Math.abs(sample) > threshold)) };
}

/** The sound at an RMS level of `decibels` below full scale, dying away over its last `fade` seconds. */
export function master({ channels, samples }, { decibels, fade }) {
  const faded = samples.map((sample, i) => sample * Math.min(1, (samples.length - i) / (fade * RATE * channels)) ** 2);
  const rms = Math.sqrt(faded.reduce((sum, sample) => sum + sample * sample, 0) / faded.length);
  const gain = 10 ** (decibels / 20) / rms;
  if (!(gain * peakOf(faded) <= HIGHEST_PEAK)) throw new Error(`the sound is silent, or would clip at ${decibels} dB`);
  return { channels, samples: faded.map((sample) => sample * gain) };
}

/** The bytes of an MP3 file of constant bit rate. */
export function mp3({ channels, samples }) {
  const raw = ['-t', 'f32', '-r', `${RATE}`, '-c', `${channels}`, '-'];
  const input = Buffer.from(samples.buffer, samples.byteOffset, samples.byteLength);
  const centred = ['highpass', '20']; // some samples of the bank have a DC offset
  const wave = run('sox', ['--no-dither', ...raw, '-t', 'wav', '-e', 'signed', '-b', '16', '-', ...centred], input);
  return run('lame', ['--quiet', '--cbr', '-b', `${KILOBITS}`, '--resample', `${RATE / 1000}`, '-', '-'], wave);
}
