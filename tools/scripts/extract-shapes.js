// Writes the paths of the shapes that the given XML files name, one line a shape: its name, a space, its path.
// Usage: node extract-shapes.js OUTPUT FILE...
const fs = require('fs');
const {icons} = require('@iconify-json/game-icons/icons.json');

const [output, ...files] = process.argv.slice(2);
const used = new Set();

for (const file of files) {
  const text = fs.readFileSync(file, 'utf8').replace(/<!--.*?-->/gs, comment => comment.replace(/[^\n]/g, ''));
  text.split('\n').forEach((line, index) => {
    // A value with a brace is a template's parameter; the name itself stands where the template is used.
    for (const [, name] of line.matchAll(/\bshape="([^"{]+)"/g)) {
      if (Object.hasOwn(icons, name)) {
        used.add(name);
      } else {
        console.error(`${file}:${index + 1}: unknown shape '${name}'`);
        process.exitCode = 1;
      }
    }
  });
}

if (!process.exitCode) {
  fs.writeFileSync(output, [...used].sort().map(name => `${name} ${icons[name].body.match(/ d="([^"]*)"/)[1]}\n`).join(''));
}
