// The tree menu of the status views and reports. A page's menu script builds the tree with these calls:
//   foldersTree = gFld("Quorvane", "page.htm", 0, 0)
//   group = insFld(foldersTree, gFld("Web", "page.htm#12", 1, state))
//   insDoc(group, gLnk(0, "HTTP", "page.htm#12", state))
// and initializeDocument() draws it. A kind is 0 for the root, 1 for a group and 2 for a server; a state is
// 0 (not polled), 1 (normal) or 2 (failing). Texts are put in as text, never as markup.

"use strict";

var foldersTree = null;

function gFld(description, hreference, kind, state) {
    return { description: String(description), link: String(hreference), kind: kind || 0, state: state || 0,
             children: [] };
}

function gLnk(target, description, linkData, state) {
    return { description: String(description), link: String(linkData), target: target || 0, state: state || 0 };
}

function insFld(parentFolder, childFolder) {
    parentFolder.children.push(childFolder);
    return childFolder;
}

function insDoc(parentFolder, document) {
    parentFolder.children.push(document);
    return document;
}

(function () {
    var targets = ["main", "_blank", "_self"];
    var stateNames = ["off", "ok", "fail"];

    function anchor(node) {
        var link = window.document.createElement("a");
        link.href = node.link;
        link.target = targets[node.target || 0] || "main";
        link.textContent = node.description;
        link.className = "state-" + (stateNames[node.state] || "off");
        return link;
    }

    function draw(node, list) {
        var item = window.document.createElement("li");
        if (!node.children) {
            item.className = "leaf";
            item.appendChild(anchor(node));
            list.appendChild(item);
            return;
        }
        item.className = "folder kind-" + node.kind;
        var toggle = window.document.createElement("button");
        toggle.type = "button";
        toggle.className = "toggle";
        toggle.setAttribute("aria-expanded", "true");
        toggle.textContent = "\u25be";
        item.appendChild(toggle);
        item.appendChild(anchor(node));
        var children = window.document.createElement("ul");
        node.children.forEach(function (child) { draw(child, children); });
        item.appendChild(children);
        toggle.addEventListener("click", function () {
            var open = children.hidden;
            children.hidden = !open;
            toggle.setAttribute("aria-expanded", String(open));
            toggle.textContent = open ? "\u25be" : "\u25b8";
        });
        list.appendChild(item);
    }

    window.initializeDocument = function () {
        if (!foldersTree)
            return;
        var tree = window.document.createElement("ul");
        tree.className = "tree";
        draw(foldersTree, tree);
        window.document.body.appendChild(tree);
    };
})();
