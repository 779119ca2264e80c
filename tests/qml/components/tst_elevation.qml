import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtTest
import "qrc:/main/Qml/Components" as Components

// Raised group boxes and buttons draw the style's shadow without its offscreen
// layers: the shadows are the style's own, shown exactly when the style would
// raise the item, and the style's layers remain for the elevations not drawn.
Item {
    id: root

    width: 900
    height: 400

    Item {
        id: holder
        width: 400
        height: 200
    }

    Component {
        id: box
        Rectangle {
            width: 160
            height: 70
            color: "#f7f9fb"
        }
    }

    // Raised from the start, as the pages raise their groups.
    Component {
        id: raisedGroup
        Components.GroupBox {
            property int level
            width: 200
            height: 100
            Material.elevation: level
        }
    }

    Component {
        id: ourShadow
        Components.Elevation { active: true }
    }

    Component {
        id: styleEffect
        RoundedElevationEffect {
            source: ShaderEffectSource {}
        }
    }

    Loader {
        id: pageLoader
        width: 300
        height: 200
    }

    TestCase {
        name: "Elevation"
        when: windowShown

        function make(url, props) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, holder, props)
            verify(object, url)
            return object
        }

        function parts(background) {
            const found = {}
            for (const child of background.children) {
                if (child.drawn !== undefined)
                    found.shadow = child
                else if (child.box !== undefined)
                    found.cover = child
            }
            verify(found.shadow && found.cover)
            return found
        }

        function shadowsOf(elevation) {
            return Array.from(elevation.children).filter(c => c.blurRadius !== undefined)
        }

        function test_shadowsAreTheStyles_data() {
            const rows = []
            for (const elevation of [0, 1, 2]) {
                for (const [name, radius] of [["square", 0], ["extra small", Material.ExtraSmallScale],
                                              ["small", Material.SmallScale], ["round", 20]]) {
                    rows.push({ tag: "elevation " + elevation + ", " + name, elevation: elevation, radius: radius })
                }
            }
            return rows
        }

        function test_shadowsAreTheStyles(data) {
            const rect = createTemporaryObject(box, holder, { radius: data.radius })
            const mine = createTemporaryObject(ourShadow, rect, { source: rect, elevation: data.elevation })
            const style = createTemporaryObject(styleEffect, null,
                                                { elevation: data.elevation, roundedScale: data.radius })
            style.source.sourceItem = rect
            verify(mine.drawn)
            const shadows = shadowsOf(mine)
            compare(shadows.length, 3)
            const expected = style._shadow
            for (let i = 0; i < 3; ++i) {
                const angular = expected.angularValues[i]
                compare([shadows[i].offsetY, shadows[i].blurRadius, shadows[i].spreadRadius],
                        [angular.offset, angular.blur, angular.spread], "shadow " + i)
                fuzzyCompare(shadows[i].strength, expected.strength, 1e-6, "shadow " + i)
                compare(shadows[i].source, rect)
            }
        }

        function test_groupBoxRaisedAsTheStyleWould_data() {
            return [
                { tag: "raised", elevation: 1, enabled: true, shadow: true, layer: false },
                { tag: "raised twice", elevation: 2, enabled: true, shadow: true, layer: false },
                { tag: "flat", elevation: 0, enabled: true, shadow: false, layer: false },
                { tag: "raised, disabled", elevation: 1, enabled: false, shadow: false, layer: false },
                { tag: "raised high: the style's layers", elevation: 6, enabled: true, shadow: false, layer: true },
            ]
        }

        function test_groupBoxRaisedAsTheStyleWould(data) {
            const group = createTemporaryObject(raisedGroup, holder, { level: data.elevation, enabled: data.enabled })
            verify(group)
            const background = group.background
            const { shadow, cover } = parts(background)
            compare(shadow.visible, data.shadow)
            compare(shadowsOf(shadow).length, data.shadow ? 3 : 0)
            compare(background.layer.enabled, data.layer)
            // The opaque middle only over a drawn shadow, well inside the rounded edge.
            compare(cover.visible, data.shadow)
            compare(cover.color, background.color)
            const inset = background.radius + 1
            compare([cover.x, cover.y, cover.width, cover.height],
                    [inset, inset, background.width - 2 * inset, background.height - 2 * inset])
        }

        function test_buttonRaisedAsTheStyleWould_data() {
            return [
                { tag: "at rest", props: {}, shadow: true },
                { tag: "disabled", props: { enabled: false }, shadow: false },
                { tag: "flat", props: { flat: true }, shadow: false },
                { tag: "highlighted", props: { highlighted: true }, shadow: true },
            ]
        }

        function test_buttonRaisedAsTheStyleWould(data) {
            const button = make("Button.qml", Object.assign({ width: 160, text: "Connect" }, data.props))
            const { shadow, cover } = parts(button.background)
            compare(shadow.visible, data.shadow)
            compare(button.background.layer.enabled, false)
            compare(cover.visible, data.shadow)
            compare(shadow.elevation, 0)
            mousePress(button)
            compare(shadow.elevation, data.props.enabled === false ? 0 : 2)
            mouseRelease(button)
        }

        function loadersIn(item) {
            let found = []
            for (const child of item.children) {
                if (child.sourceComponent !== undefined && child.asynchronous !== undefined)
                    found.push(child)
                found = found.concat(loadersIn(child))
            }
            return found
        }

        function test_raisedItemsOfAPageThatCannotBeMadeGoWithIt() {
            // A page left without its model cannot be made, and its block drops
            // what was made of it again while out of sight, as the pages of
            // other tabs are: the raised items go with it, quietly.
            ignoreWarning(/Required property model was not initialized/)
            pageLoader.visible = false
            pageLoader.setSource("qrc:/main/Qml/Components/Group/Block.qml", {
                "name": "Scatter plot", "source": "qrc:/main/Qml/Tools/ScatterPlot.qml",
                "props": {}, "dynamicHeight": false
            })
            compare(pageLoader.status, Loader.Ready)
            const loaders = loadersIn(pageLoader.item)
            compare(loaders.length, 1)
            compare(loaders[0].status, Loader.Error)
            compare(loaders[0].item, null)
            pageLoader.source = ""
            pageLoader.visible = true
            // Items made afterwards still raise themselves.
            const group = createTemporaryObject(raisedGroup, holder, { level: 1 })
            compare(shadowsOf(parts(group.background).shadow).length, 3)
        }

        function test_hiddenItemsMakeTheirShadowsWhenFirstShown() {
            holder.visible = false
            const group = createTemporaryObject(raisedGroup, holder, { level: 1 })
            verify(group)
            const { shadow } = parts(group.background)
            compare(shadowsOf(shadow).length, 0)
            holder.visible = true
            compare(shadowsOf(shadow).length, 3)
            holder.visible = false
            compare(shadowsOf(shadow).length, 3, "kept once made")
            holder.visible = true
        }
    }
}
