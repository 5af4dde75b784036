#!/usr/bin/env node
// Runs the glTF validator over every baked model under the folders given (build/content by
// default). Any error or warning fails the check and is named with its file; the infos and hints
// that remain are counted by kind, so that they can be seen without failing anything.
'use strict';

const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

const kSeverities = ['error', 'warning', 'info', 'hint'];

function modelsUnder(folder) {
  const found = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const where = path.join(folder, entry.name);
    if (entry.isDirectory()) found.push(...modelsUnder(where));
    else if (entry.name.endsWith('.glb')) found.push(where);
  }
  return found.sort();
}

async function main() {
  const folders = process.argv.length > 2 ? process.argv.slice(2) : ['build/content'];
  const models = folders.flatMap(modelsUnder);
  if (models.length === 0) {
    console.error(`There is no model under ${folders.join(', ')}: bake the content first.`);
    return 1;
  }

  const faults = [];
  const remaining = new Map();  // severity and code to count
  for (const model of models) {
    // maxIssues 0 reports every issue rather than the first hundred.
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(model)), {
      uri: path.basename(model),
      maxIssues: 0,
    });
    for (const issue of report.issues.messages) {
      const severity = kSeverities[issue.severity] ?? `severity ${issue.severity}`;
      if (issue.severity <= 1) {
        faults.push(`${model}: ${severity} ${issue.code} at ${issue.pointer ?? 'the file'}: ${issue.message}`);
      } else {
        const kind = `${severity} ${issue.code}`;
        remaining.set(kind, (remaining.get(kind) ?? 0) + 1);
      }
    }
  }

  for (const fault of faults) console.error(fault);
  const failed = new Set(faults.map((fault) => fault.slice(0, fault.indexOf(': ')))).size;
  console.log(`${models.length} models validated, ${failed} with errors or warnings.`);
  for (const [kind, count] of [...remaining].sort()) console.log(`  ${count} of ${kind}`);
  return faults.length === 0 ? 0 : 1;
}

main().then(
  (code) => process.exit(code),
  (error) => {
    console.error(`The validator could not run: ${error}`);
    process.exit(1);
  },
);
