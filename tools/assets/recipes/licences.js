// One file under licences/ for each source whose work ends up in the assets: a notice, then the licence's text.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { TOOL } from '../lib/recipes.js';

/** The text that an npm package carries, from the words `opening` on. */
function packaged(file, opening = '') {
  const text = readFileSync(join(TOOL, 'node_modules', file), 'utf8');
  if (!text.includes(opening)) throw new Error(`${file} no longer holds "${opening}"`);
  return text.slice(text.indexOf(opening));
}

/** A text that Debian installs. On other systems the notice, with the licence's address, stands alone. */
const installed = (file) => (existsSync(file) ? readFileSync(file, 'utf8') : '');

const APACHE = {
  name: 'Apache License 2.0',
  address: 'https://www.apache.org/licenses/LICENSE-2.0',
  text: installed('/usr/share/common-licenses/Apache-2.0'),
};

const MIT = {
  name: 'MIT License',
  address: 'https://opensource.org/license/mit',
  text: packaged('flag-icons/LICENSE', 'Permission is hereby granted'),
};

const OFL = {
  name: 'SIL Open Font License 1.1',
  address: 'https://openfontlicense.org',
  text: packaged('@expo-google-fonts/roboto/LICENSE_FONT', 'This Font Software is licensed'),
};

const ADAPTED = 'Pictures from this set were scaled, cropped, recoloured or combined with other drawings.';

const SOURCES = {
  'noto-emoji': {
    title: 'Noto Emoji',
    author: 'Google Inc.',
    home: 'https://github.com/googlefonts/noto-emoji',
    licence: APACHE,
    note: ADAPTED,
  },
  'fluent-emoji': {
    title: 'Fluent Emoji',
    author: 'Copyright (c) Microsoft Corporation',
    home: 'https://github.com/microsoft/fluentui-emoji',
    licence: MIT,
  },
  'material-design-icons': {
    title: 'Material Design Icons',
    author: 'Pictogrammers',
    home: 'https://github.com/Templarian/MaterialDesign',
    licence: APACHE,
    note: ADAPTED,
  },
  'flag-icons': {
    title: 'flag-icons',
    author: 'Panayiotis Lipiridis',
    home: 'https://github.com/lipis/flag-icons',
    licence: { ...MIT, text: packaged('flag-icons/LICENSE') },
  },
  roboto: {
    title: 'Roboto (fonts/system.ttf, fonts/system-bold.ttf)',
    author: 'Copyright 2011 The Roboto Project Authors',
    home: 'https://github.com/googlefonts/roboto-classic',
    licence: OFL,
    note: 'In the bold font, the small letter "l" was given a tail.',
  },
  'yanone-kaffeesatz': {
    title: 'Yanone Kaffeesatz (BERNHC.TTF)',
    author: 'Copyright 2010 The Yanone Kaffeesatz Project Authors',
    home: 'https://github.com/alexeiva/yanone-kaffeesatz',
    licence: OFL,
  },
  'fluid-r3-mono': {
    title: 'Fluid (R3) Mono GM sound bank',
    author: 'Copyright (c) Frank Wen, Michael Cowgill and contributors',
    home: 'Debian package fluidr3mono-gm-soundfont',
    licence: { ...MIT, text: installed('/usr/share/doc/fluidr3mono-gm-soundfont/copyright') || MIT.text },
  },
};

function notice({ title, author, home, licence, note }) {
  const head = [title, author, `Source: ${home}`, `Licence: ${licence.name} (${licence.address})`, note];
  return `${[head.filter(Boolean).join('\n'), licence.text].join('\n\n').trimEnd()}\n`;
}

export default Object.entries(SOURCES).map(([name, source]) => ({
  path: `licences/${name}.txt`,
  bytes: () => notice(source),
}));
